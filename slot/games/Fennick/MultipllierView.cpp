/*
 * Writes the multiplier to the panel's two labels and plays the animation and sound of a change.
 * The view is registered with its mediator while enabled, and the mediator calls UpdateMultiplier.
 * When the animation ends, OnUpdateComplete goes back through the mediator, which tells the
 * waiting command.
 */
#include "slot/games/Fennick/MultipllierView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Fennick/MultipllierMediator.h"

#include <algorithm>

namespace Korvane::Slot::Fennick {

// The multiplier panel.

void MultipllierView::Awake() { Injector::Inject(this); }

void MultipllierView::OnEnable() {
    // Blanked before registering, so a number set in the course of registration is not wiped.
    if (number) number->SetText("");
    if (mediator) mediator->Register(this);
}

void MultipllierView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

std::string MultipllierView::UpdateSoundOf(int32_t multiplier) const {
    if (updateSoundList.empty()) return {};
    // The list starts at multiplier 2 and its last sound serves all higher ones. With three
    // sounds, 2 gives index 0, 4 gives 2 and 9 is held at 2; 1 gives -1 and no sound.
    const int32_t index = std::min(multiplier - 2, static_cast<int32_t>(updateSoundList.size()) - 1);
    return index >= 0 ? updateSoundList[static_cast<size_t>(index)] : std::string();
}

void MultipllierView::UpdateMultiplier(int32_t multiplier, bool animate) {
    for (const auto& label : {number, numberLight})
        if (label) label->SetText(Text(multiplier));
    // A plain set ends here and reports nothing, as the start and resume paths have no command
    // waiting.
    if (!animate) return;
    PlayThen(animatorView.Get(), MULTIPLIER_START, engine::WeakBind(this, &MultipllierView::OnUpdateComplete));
    if (const std::string sound = UpdateSoundOf(multiplier); !sound.empty() && soundService)
        soundService->PlayFX(sound);
}

void MultipllierView::OnUpdateComplete() {
    if (mediator) mediator->UpdateComplete();
}

}  // namespace Korvane::Slot::Fennick

ENGINE_TYPE(Korvane::Slot::Fennick::MultipllierView, "Korvane.Slot.Fennick.MultipllierView") {
    using Korvane::Slot::Fennick::MultipllierView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &MultipllierView::mediator, {{"inject"}})
        .Field("soundService", &MultipllierView::soundService, {{"inject"}})
        .Field("updateSoundList", &MultipllierView::updateSoundList)
        .Field("number", &MultipllierView::number)
        .Field("numberLight", &MultipllierView::numberLight)
        .Field("animatorView", &MultipllierView::animatorView)
        .Field("count", &MultipllierView::count)
        .Method("OnUpdateComplete", &MultipllierView::OnUpdateComplete);
}
