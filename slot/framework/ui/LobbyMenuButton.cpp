#include "slot/framework/ui/LobbyMenuButton.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void LobbyMenuButton::Awake() {
    if (hideAnimClip) hideAnimClip->SampleAnimation(*gameObject(), 1);
}

void LobbyMenuButton::PlayClip(const std::shared_ptr<engine::AnimationClip>& clip) {
    if (!anim || !clip) return;
    anim->Play(clip->name);
    // The legacy player runs a clip's events, not its curves: the pose it ends in is written now,
    // so a folded item is out of reach and an unfolded one can be pressed.
    clip->SampleAnimation(*gameObject(), clip->length);
}

void LobbyMenuButton::Show() { PlayClip(showAnimClip); }
void LobbyMenuButton::Hide() { PlayClip(hideAnimClip); }

void LobbyMenuButton::Enable() {
    if (button) button->SetInteractable(true);
}

void LobbyMenuButton::Disable() {
    if (button) button->SetInteractable(false);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LobbyMenuButton, "Korvane.Slot.LobbyMenuButton") {
    using Korvane::Slot::LobbyMenuButton;
    type.Base<engine::Behaviour>()
        .Field("anim", &LobbyMenuButton::anim)
        .Field("button", &LobbyMenuButton::button)
        .Field("showAnimClip", &LobbyMenuButton::showAnimClip)
        .Field("hideAnimClip", &LobbyMenuButton::hideAnimClip)
        .Method("Show", &LobbyMenuButton::Show)
        .Method("Hide", &LobbyMenuButton::Hide)
        .Method("Enable", &LobbyMenuButton::Enable)
        .Method("Disable", &LobbyMenuButton::Disable);
}
