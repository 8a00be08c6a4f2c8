/*
 * Drives the auto-play button from the game state. Base-game states enable or disable it and count
 * the series down, while the start of a free or link scene hides the whole group. Starting and
 * stopping both go through ToggleAutoPlayState, which swaps the two buttons, loads the count and
 * reports to the model through the mediator. The option record arrives through Setup when the view
 * registers in OnEnable.
 */
#include "slot/framework/autoplay/AutoPlayButtonView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"

#include <string>

namespace Korvane::Slot {

// Fills the mediator field, which OnEnable needs in order to register.
void AutoPlayButtonView::Awake() { Injector::Inject(this); }

void AutoPlayButtonView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void AutoPlayButtonView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void AutoPlayButtonView::ProcessBaseSceneUI(GameState state) {
    switch (state) {
        case GameState::Init: ToggleAutoPlayGroup(true); break;
        case GameState::Idle:
            // Ends the skip mode that ShowWin set, so a press opens the panel again.
            disableOptionPanel = false;
            ToggleAutoPlayButton(true);
            break;
        case GameState::Prespin:
            if (isAutoPlaying) {
                // The count drops as a spin starts: a series of 10 shows 9 during its first spin,
                // and the tenth Prespin reaches 0 and ends it. An endless series starts at -1 and
                // moves on to -2, so the test for 0 does not match.
                UpdateAutoPlayCount(autoPlayRemainTimes_ - 1);
                // The spin under way still plays to its end; the idle flow starts no other.
                if (autoPlayRemainTimes_ == 0) ToggleAutoPlayState(false);
            }
            ToggleAutoPlayButton(false);
            break;
        case GameState::ShowWin:
            // The button stays pressable during the win, but the mediator reads this flag and
            // turns the press into a skip.
            disableOptionPanel = true;
            ToggleAutoPlayButton(true);
            break;
        case GameState::Respin: ToggleAutoPlayButton(false); break;
        default: break;
    }
}

// Free and link spins never count down.
void AutoPlayButtonView::ProcessFeatureSceneUI(GameState state) {
    // Acts once per feature scene; the group then stays hidden until the base scene's Init or a
    // request to open it.
    if (state != GameState::Init) return;
    ToggleAutoPlayButton(false);
    ToggleAutoPlayGroup(false);
}

void AutoPlayButtonView::ProcessFreeSceneUI(GameState state) { ProcessFeatureSceneUI(state); }
void AutoPlayButtonView::ProcessLinkSceneUI(GameState state) { ProcessFeatureSceneUI(state); }

void AutoPlayButtonView::ToggleAutoPlayGroup(bool active) {
    if (autoplayButtonGroup) autoplayButtonGroup->SetActive(active);
}

void AutoPlayButtonView::ToggleAutoPlayButton(bool active) {
    if (autoplayButton) autoplayButton->SetInteractable(active);
    SetAutoButtonColor(!active);
}

void AutoPlayButtonView::SetAutoButtonColor(bool disabled) {
    if (cover) cover->SetEnabled(disabled);
}

void AutoPlayButtonView::UpdateAutoPlayCount(int32_t count) {
    autoPlayRemainTimes_ = count;
    if (autoplayCounterLabel) autoplayCounterLabel->SetText(count < 0 ? kEndless : std::to_string(count));
}

void AutoPlayButtonView::AddOneRoundAutoTimes() { UpdateAutoPlayCount(autoPlayRemainTimes_ + 1); }

// The model is told last, so a state-change message that leads back here through the mediator
// finds the view already switched.
void AutoPlayButtonView::ToggleAutoPlayState(bool active) {
    if (autoplayButton) autoplayButton->gameObject()->SetActive(!active);
    if (autoplayCancelButton) autoplayCancelButton->gameObject()->SetActive(active);
    if (active) {
        // Copies the panel's rows into the shared record, so the stop rules of this series are the
        // ones now on the panel.
        if (mediator) mediator->UpdateAutoPlayOption();
        // Without a record, or with the counted option off, the series is endless. With autoTimes
        // at 50 the label starts at 50.
        UpdateAutoPlayCount(optionInfo && optionInfo->isAutoTimesOn ? optionInfo->autoTimes : -1);
    }
    isAutoPlaying = active;
    if (mediator) mediator->SetAutoPlayState(active);
}

void AutoPlayButtonView::OnAutoPlayClick() {
    if (mediator) mediator->OnAutoPlayClick();
}

// The remaining count is left as it stands; the next start overwrites it.
void AutoPlayButtonView::OnAutoPlayCancelClick() { ToggleAutoPlayState(false); }

}  // namespace Korvane::Slot

// Only the mediator is tagged for injection; optionInfo is not registered and comes from Setup.
ENGINE_TYPE(Korvane::Slot::AutoPlayButtonView, "Korvane.Slot.AutoPlayButtonView") {
    using Korvane::Slot::AutoPlayButtonView;
    type.Base<Korvane::Slot::UIView>()
        .Field("autoplayCounterLabel", &AutoPlayButtonView::autoplayCounterLabel)
        .Field("autoplayButtonGroup", &AutoPlayButtonView::autoplayButtonGroup)
        .Field("autoplayButton", &AutoPlayButtonView::autoplayButton)
        .Field("autoplayCancelButton", &AutoPlayButtonView::autoplayCancelButton)
        .Field("mediator", &AutoPlayButtonView::mediator, {{"inject"}})
        .Field("cover", &AutoPlayButtonView::cover)
        .Method("OnAutoPlayClick", &AutoPlayButtonView::OnAutoPlayClick)
        .Method("OnAutoPlayCancelClick", &AutoPlayButtonView::OnAutoPlayCancelClick);
}
