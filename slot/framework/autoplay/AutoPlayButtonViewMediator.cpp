/*
 * Joins the auto-play button, its option panel and the auto-play model. Registering a view hands
 * it a pointer to the model's one option record, so what the panel writes is what the button and
 * the stop rules read. Starts and stops pass through the button view when there is one, which then
 * reports back to the model. Bus messages for low balance, triggered features and model changes
 * end in the same toggle. Each view may be absent, and calls meant for it are then skipped or go
 * straight to the model.
 */
#include "slot/framework/autoplay/AutoPlayButtonViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayButtonEvent.h"
#include "slot/framework/autoplay/AutoPlayButtonView.h"
#include "slot/framework/autoplay/AutoPlayOptionView.h"
#include "slot/framework/autoplay/AutoPlayProxyEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/ui/KeptView.h"
#include "ui/core/Mathd.h"

#include <cmath>
#include <limits>

namespace Korvane::Slot {

namespace {

// "noSpecialHit" and "baseGame" mark ordinary spins; anything else is a feature.
bool IsFeatureHit(const std::optional<std::string>& hit) {
    // A missing or empty value counts as an ordinary spin too.
    return hit && !hit->empty() && *hit != Protocol::SpecialHitInfo::noSpecialHit &&
           *hit != Protocol::SpecialHitInfo::baseGame;
}

}  // namespace

// The two views may register in either order, and each is told apart by its dynamic type.
void AutoPlayButtonViewMediator::Register(IView* registered) {
    UIViewMediator::Register(registered);
    // Points into the proxy, so the views may use it only while the proxy lives. It is null when
    // no proxy was injected, and both views check for that.
    AutoPlayOptionInfo* info = autoPlayProxy ? &autoPlayProxy->optionInfo : nullptr;
    if (auto* button = dynamic_cast<AutoPlayButtonView*>(registered)) {
        KeepView(autoPlayButtonView, registered);
        button->Setup(info);
    } else if (auto* panel = dynamic_cast<AutoPlayOptionView*>(registered)) {
        // The panel must be kept before UpdateCreditLimit runs, since that reads the factors from
        // autoPlayOptionView and returns early without it.
        KeepView(autoPlayOptionView, registered);
        panel->Setup(info);
        UpdateCreditLimit();
    }
}

// The leaving view is forgotten first, so the one picked below is the view that remains. The call
// names IMediator explicitly to bypass this class's Register, which would run Setup and recompute
// the credit limits again.
void AutoPlayButtonViewMediator::Deregister(IView* leaving) {
    UIViewMediator::Deregister(leaving);
    ForgetView(autoPlayButtonView, leaving);
    ForgetView(autoPlayOptionView, leaving);
    if (autoPlayButtonView)
        IMediator::Register(autoPlayButtonView.Get());
    else if (autoPlayOptionView)
        IMediator::Register(autoPlayOptionView.Get());
}

void AutoPlayButtonViewMediator::DoStateChange() {
    if (!gameStateProxy) return;
    if (autoPlayButtonView) autoPlayButtonView->OnStateChange(gameStateProxy->curState, gameStateProxy->curScene);
    if (autoPlayOptionView) autoPlayOptionView->OnStateChange(gameStateProxy->curState, gameStateProxy->curScene);
}

// Called back by the button view as a series starts; the panel then writes its rows to the record.
void AutoPlayButtonViewMediator::UpdateAutoPlayOption() {
    if (autoPlayOptionView) autoPlayOptionView->UpdateAutoPlayState();
}

// Changes the model alone. Use ToggleAutoPlayState to move the buttons and the count with it.
void AutoPlayButtonViewMediator::SetAutoPlayState(bool active) {
    if (autoPlayProxy) autoPlayProxy->SetisAutoPlaying(active);
}

// AutoPlayCheckCmd reads this flag after a big win and skips the presentation instead of holding
// it.
void AutoPlayButtonViewMediator::SetAutoPlayEmgStop(bool active) {
    if (autoPlayProxy) autoPlayProxy->isAutoPlayEmgStop = active;
}

void AutoPlayButtonViewMediator::ToggleAutoPlayState(bool active) {
    if (autoPlayButtonView)
        autoPlayButtonView->ToggleAutoPlayState(active);
    else
        SetAutoPlayState(active);  // without the button the model still follows the panel
}

void AutoPlayButtonViewMediator::ToggleAutoPlayPanel(bool active) {
    if (autoPlayOptionView) autoPlayOptionView->ToggleAutoPlayPanel(active);
}

// Truncation and the float factor can cost one unit: 1000 × 0.5 gives 500, but 0.7 as a float is
// slightly below 0.7, so 1000 × 0.7 comes to 699.99… and yields 699. Credits above 2^53 are
// already rounded when they become a double.
int64_t AutoPlayButtonViewMediator::CreditLimit(int64_t credit, float factor) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // Zero credit times an infinite factor is one way to get a product that is not a number.
    const double product = static_cast<double>(credit) * static_cast<double>(factor);
    // A product that is no number limits nothing.
    if (std::isnan(product)) return 0;
    // A negative product becomes 0. The upper bound is 2^63 because a double holds it exactly,
    // while the largest int64_t has no exact double.
    const double limit = Mathd::Clamp(product, 0.0, kTwoTo63);
    // 2^63 itself does not fit an int64_t.
    if (limit >= kTwoTo63) return std::numeric_limits<int64_t>::max();
    // The value is now below 2^63; converting a double outside the integer's range would be
    // undefined behaviour.
    return static_cast<int64_t>(limit);
}

// Runs when the panel registers and each time it opens, so untouched limits track the current
// credit. Once a series starts with a credit row switched on, that row's hasSetup flag is set and
// its limit stays put.
void AutoPlayButtonViewMediator::UpdateCreditLimit() {
    if (!autoPlayProxy || !autoPlayOptionView) return;
    AutoPlayOptionInfo& info = autoPlayProxy->optionInfo;
    // Without a balance proxy the credit counts as 0, and the default limits normally become 0 as
    // well.
    auto credit = [this] { return balanceProxy ? balanceProxy->Credit() : 0; };
    if (!info.hasSetupCreditLessLimit)
        info.creditLessLimit = CreditLimit(credit(), autoPlayOptionView->defaultCreditLessLimitProp);
    if (!info.hasSetupCreditUnderLimit)
        info.creditUnderLimit = CreditLimit(credit(), autoPlayOptionView->defaultCreditUnderLimitProp);
}

void AutoPlayButtonViewMediator::OnAutoPlayClick() {
    // During a base-game win the press is only announced; the panel stays closed.
    if (autoPlayButtonView && autoPlayButtonView->disableOptionPanel) {
        if (listener) listener->Broadcast(AutoPlayButtonEvent::ON_AUTO_PLAY_BUTTON_CLICK);
        return;
    }
    ToggleAutoPlayPanel(true);
}

// Brings the button in line when the model was changed elsewhere, for example by AutoPlayCheckCmd.
// The button view writes the same value back to the model.
void AutoPlayButtonViewMediator::OnAutoPlayStateChange() {
    if (autoPlayButtonView && autoPlayProxy) autoPlayButtonView->ToggleAutoPlayState(autoPlayProxy->isAutoPlaying());
}

void AutoPlayButtonViewMediator::OnBalanceLack() { ToggleAutoPlayState(false); }

// Applies only in the base scene, so a feature won inside a free or link scene does not stop the
// series here.
void AutoPlayButtonViewMediator::OnScatterTrigger() {
    if (!autoPlayProxy || !autoPlayProxy->optionInfo.stopWhenBonusTrigger) return;
    if (!gameStateProxy || gameStateProxy->curScene != GameScene::Base || !spinProxy) return;
    for (const Protocol::SpecialFeatureResult& feature : spinProxy->specialFeatureResult) {
        // One real feature is enough; ordinary entries in the list are passed over.
        if (!IsFeatureHit(feature.specialHitInfo)) continue;
        // The spin under way plays on into its feature; no base spin follows.
        ToggleAutoPlayState(false);
        return;
    }
}

// Raises the button's remaining count by one, so 4 left becomes 5; without a button the request is
// dropped.
void AutoPlayButtonViewMediator::RequestAddOneRound() {
    if (autoPlayButtonView) autoPlayButtonView->AddOneRoundAutoTimes();
}

void AutoPlayButtonViewMediator::RequestCloseAutoPlayButton() {
    if (autoPlayButtonView) autoPlayButtonView->ToggleAutoPlayGroup(false);
}

void AutoPlayButtonViewMediator::RequestOpenAutoPlayButton() {
    if (autoPlayButtonView) autoPlayButtonView->ToggleAutoPlayGroup(true);
}

}  // namespace Korvane::Slot

// The listener attributes tie each handler to its bus message, so a handler registered without one
// would not be tied to any message.
ENGINE_TYPE(Korvane::Slot::AutoPlayButtonViewMediator, "Korvane.Slot.AutoPlayButtonViewMediator") {
    using Korvane::Slot::AutoPlayButtonViewMediator;
    using Korvane::Slot::UIEvent;
    type.Base<Korvane::Slot::UIViewMediator>()
        .Field("autoPlayProxy", &AutoPlayButtonViewMediator::autoPlayProxy, {{"inject"}})
        .Field("spinProxy", &AutoPlayButtonViewMediator::spinProxy, {{"inject"}})
        .Field("balanceProxy", &AutoPlayButtonViewMediator::balanceProxy, {{"inject"}})
        .Method("OnAutoPlayStateChange", &AutoPlayButtonViewMediator::OnAutoPlayStateChange,
                {MessageListenerAttribute(Korvane::Slot::AutoPlayProxyEvent::ON_AUTO_PLAY_STATE_CHANGE)})
        .Method("OnBalanceLack", &AutoPlayButtonViewMediator::OnBalanceLack,
                {MessageListenerAttribute(Korvane::Slot::BalanceProxyEvent::ON_INSUFFICIENT_BALANCE)})
        .Method("OnScatterTrigger", &AutoPlayButtonViewMediator::OnScatterTrigger,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER)})
        .Method("RequestAddOneRound", &AutoPlayButtonViewMediator::RequestAddOneRound,
                {MessageListenerAttribute(UIEvent::REQUEST_ADD_ONE_AUTO_PLAY_TIMES)})
        .Method("RequestCloseAutoPlayButton", &AutoPlayButtonViewMediator::RequestCloseAutoPlayButton,
                {MessageListenerAttribute(UIEvent::REQUEST_CLOSE_AUTO_PLAY_BUTTON_GROUP)})
        .Method("RequestOpenAutoPlayButton", &AutoPlayButtonViewMediator::RequestOpenAutoPlayButton,
                {MessageListenerAttribute(UIEvent::REQUEST_OPEN_AUTO_PLAY_BUTTON_GROUP)});
}
