/*
 * Shows the auto-play panel and turns its rows into the shared option record. Opening refreshes
 * the default credit limits and shows them. A start button stores the number of rounds, waits a
 * short delay, closes the panel and asks the mediator to start. The mediator's button view then
 * calls back into UpdateAutoPlayState, which copies the rows into the record.
 */
#include "slot/framework/autoplay/AutoPlayOptionView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void AutoPlayOptionView::Awake() { Injector::Inject(this); }

void AutoPlayOptionView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void AutoPlayOptionView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void AutoPlayOptionView::ToggleAutoPlayPanel(bool active) {
    if (active && optionInfo) {
        // The limits must be refreshed before the rows below read them, or the panel would show
        // amounts based on an older credit.
        if (mediator) mediator->UpdateCreditLimit();
        if (creditLessToggleGroup) creditLessToggleGroup->Setamount(optionInfo->creditLessLimit);
        if (creditUnderToggleGroup) creditUnderToggleGroup->Setamount(optionInfo->creditUnderLimit);
    }
    if (autoPlayPanel) autoPlayPanel->SetActive(active);
}

// Rows are read when a series starts, not when they are toggled, so closing the panel by cancel
// leaves the record's flags unchanged.
void AutoPlayOptionView::UpdateAutoPlayState() {
    if (!optionInfo) return;
    AutoPlayOptionInfo& info = *optionInfo;
    // A row the panel does not carry leaves its stored option as it was.
    auto flag = [](const engine::Ref<BaseOptionModifyGroup>& group, bool& option) {
        if (group) option = group->isActivated();
        // True only for a row that exists and is switched on, so the callers below may read its
        // amount without another null check. A row that is off keeps its stored limit.
        return group && group->isActivated();
    };
    flag(speedUpToggleGroup, info.isSpeedUp);
    if (flag(bigWinToggleGroup, info.stopWhenWinMultipleOver))
        info.winMultipleLimit = static_cast<int32_t>(bigWinToggleGroup->amount());
    if (flag(creditLessToggleGroup, info.stopWhenCreditLess)) {
        info.creditLessLimit = creditLessToggleGroup->amount();
        // From here on UpdateCreditLimit leaves this limit alone. Switching the row off later does
        // not clear the mark.
        info.hasSetupCreditLessLimit = true;
    }
    if (flag(creditUnderToggleGroup, info.stopWhenCreditUnder)) {
        info.creditUnderLimit = creditUnderToggleGroup->amount();
        info.hasSetupCreditUnderLimit = true;
    }
    flag(bonusToggleGroup, info.stopWhenBonusTrigger);
    flag(jpToggleGroup, info.stopWhenJPTrigger);
}

void AutoPlayOptionView::OnAutoplayClick(int32_t round) { StartSeries(round, false); }
void AutoPlayOptionView::OnAutoPlayEmgStop(int32_t round) { StartSeries(round, true); }

// The record is filled before the coroutine starts, because the button view takes its count from
// autoTimes once the delay has passed.
void AutoPlayOptionView::StartSeries(int32_t round, bool emergencyStop) {
    if (optionInfo) {
        optionInfo->autoTimes = round;
        optionInfo->isAutoTimesOn = true;
        optionInfo->stopWhenSpinTimes = true;
    }
    // Written on each start, so a normal series does not inherit the flag of an earlier
    // emergency-stop one.
    if (mediator) mediator->SetAutoPlayEmgStop(emergencyStop);
    StartCoroutine(OnStartClick());
}

// The panel stays visible during the delay. All touch marks are cleared at the end, whichever of
// them OnAutoTouch had switched on.
engine::Coroutine AutoPlayOptionView::OnStartClick() {
    co_yield Waiter::WaitForSeconds(kStartDelay);
    if (autoPlayPanel) autoPlayPanel->SetActive(false);
    if (mediator) mediator->ToggleAutoPlayState(true);
    for (const auto& touch : autoTouch)
        if (touch) touch->SetActive(false);
}

void AutoPlayOptionView::OnAutoTouch(int32_t pos) {
    // The sign is tested before the cast, since -1 as size_t would be a huge index. A position
    // outside the list, or an empty slot, is ignored.
    if (pos >= 0 && static_cast<size_t>(pos) < autoTouch.size() && autoTouch[static_cast<size_t>(pos)])
        autoTouch[static_cast<size_t>(pos)]->SetActive(true);
}

void AutoPlayOptionView::OnCancelClick() {
    if (autoPlayPanel) autoPlayPanel->SetActive(false);
}

}  // namespace Korvane::Slot

// The two default credit factors are used by the mediator's UpdateCreditLimit, not by this view's
// own methods.
ENGINE_TYPE(Korvane::Slot::AutoPlayOptionView, "Korvane.Slot.AutoPlayOptionView") {
    using Korvane::Slot::AutoPlayOptionView;
    type.Base<Korvane::Slot::UIView>()
        .Field("autoPlayPanel", &AutoPlayOptionView::autoPlayPanel)
        .Field("speedUpToggleGroup", &AutoPlayOptionView::speedUpToggleGroup)
        .Field("autoTimesToggleGroup", &AutoPlayOptionView::autoTimesToggleGroup)
        .Field("bigWinToggleGroup", &AutoPlayOptionView::bigWinToggleGroup)
        .Field("creditLessToggleGroup", &AutoPlayOptionView::creditLessToggleGroup)
        .Field("creditUnderToggleGroup", &AutoPlayOptionView::creditUnderToggleGroup)
        .Field("bonusToggleGroup", &AutoPlayOptionView::bonusToggleGroup)
        .Field("jpToggleGroup", &AutoPlayOptionView::jpToggleGroup)
        .Field("mediator", &AutoPlayOptionView::mediator, {{"inject"}})
        .Field("defaultCreditUnderLimitProp", &AutoPlayOptionView::defaultCreditUnderLimitProp)
        .Field("defaultCreditLessLimitProp", &AutoPlayOptionView::defaultCreditLessLimitProp)
        .Field("autoTouch", &AutoPlayOptionView::autoTouch)
        .Method("OnAutoplayClick", &AutoPlayOptionView::OnAutoplayClick)
        .Method("OnAutoPlayEmgStop", &AutoPlayOptionView::OnAutoPlayEmgStop)
        .Method("OnAutoTouch", &AutoPlayOptionView::OnAutoTouch)
        .Method("OnCancelClick", &AutoPlayOptionView::OnCancelClick);
}
