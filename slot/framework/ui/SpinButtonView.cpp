/*
 * Swaps the spin and stop groups as the game state changes and passes clicks on to the mediator.
 * The base, free and link scenes share one rule, while the lucky draw scene has its own. The
 * mediator is injected in Awake, before enabling registers the view with it.
 */
#include "slot/framework/ui/SpinButtonView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void SpinButtonView::Awake() { Injector::Inject(this); }

void SpinButtonView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void SpinButtonView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void SpinButtonView::ProcessReelSceneUI(GameState state) {
    switch (state) {
        case GameState::Init:
        case GameState::Idle:
        case GameState::ShowWin: ToggleSpinStopButton(true); break;
        case GameState::Prespin: ToggleSpinStopButton(false); break;
        // Other states leave the groups alone, so the stop group shown at Prespin stays until
        // ShowWin, Idle or Init.
        default: break;
    }
}

void SpinButtonView::ProcessBaseSceneUI(GameState state) { ProcessReelSceneUI(state); }
void SpinButtonView::ProcessFreeSceneUI(GameState state) { ProcessReelSceneUI(state); }
void SpinButtonView::ProcessLinkSceneUI(GameState state) { ProcessReelSceneUI(state); }

// Brings the spin group back on entry; no later state of this scene changes it.
void SpinButtonView::ProcessLuckyDrawSceneUI(GameState state) {
    if (state == GameState::Init) ToggleSpinStopButton(true);
}

void SpinButtonView::OnSpinClick() {
    if (mediator) mediator->OnSpinClick();
}

// Both groups take opposite values from one flag, so they cannot be shown together when both are
// set.
void SpinButtonView::ToggleSpinStopButton(bool toggle) {
    if (spinButtonGroup) spinButtonGroup->SetActive(toggle);
    if (stopButtonGroup) stopButtonGroup->SetActive(!toggle);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SpinButtonView, "Korvane.Slot.SpinButtonView") {
    using Korvane::Slot::SpinButtonView;
    type.Base<Korvane::Slot::UIView>()
        .Field("spinButtonGroup", &SpinButtonView::spinButtonGroup)
        .Field("stopButtonGroup", &SpinButtonView::stopButtonGroup)
        .Field("mediator", &SpinButtonView::mediator, {{"inject"}})
        .Method("OnSpinClick", &SpinButtonView::OnSpinClick);
}
