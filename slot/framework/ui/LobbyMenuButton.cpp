#include "slot/framework/ui/LobbyMenuButton.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void LobbyMenuButton::Awake() {
    if (hideAnimClip) hideAnimClip->SampleAnimation(*gameObject(), 1);
}

void LobbyMenuButton::PlayClip(const std::shared_ptr<engine::AnimationClip>& clip) {
    if (anim && clip) anim->Play(clip->name);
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
        .Method("Show", &LobbyMenuButton::Show)
        .Method("Hide", &LobbyMenuButton::Hide);
}
