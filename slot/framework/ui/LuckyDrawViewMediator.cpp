/*
 * Runs one pick from the flow's request to the end of the reveal. A request opens the view for
 * taps and, under auto-play, starts a timer; a tap or the timer ends in OnPlayerClickCallback,
 * which checks the pick, stores it in luckyDrawProxy and broadcasts for the result. A later
 * message starts the reveal from the stored index. The view's interactable flag is the gate that
 * keeps a request to one accepted pick.
 */
#include "slot/framework/ui/LuckyDrawViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/ui/LuckyDrawEvent.h"
#include "slot/framework/ui/LuckyDrawView.h"

#include <string>

namespace Korvane::Slot {

void LuckyDrawViewMediator::AfterRegister() {
    if (!view) return;
    // Options are laid out before the reset; without the proxy the view gets an empty Any.
    view->SetOptionData(luckyDrawProxy ? luckyDrawProxy->initialData : engine::Any());
    view->Reset();
}

void LuckyDrawViewMediator::Deregister(IView* leaving) {
    KeptViewMediator::Deregister(leaving);
    // The timer's callback captures this mediator, so a pending one must not fire after the screen
    // has left.
    KillAutoSelect();
    if (luckyDrawProxy) luckyDrawProxy->specialOperations.clear();
}

void LuckyDrawViewMediator::KillAutoSelect() {
    if (autoSelectTween) autoSelectTween.Kill();
    autoSelectTween = {};
}

void LuckyDrawViewMediator::OnRequestCanSelect() {
    if (view) view->SetisInteractable(true);
    if (autoPlayProxy && autoPlayProxy->isHanging()) {
        // A repeated request restarts the wait instead of leaving two timers running.
        KillAutoSelect();
        autoSelectTween = engine::Tweens::DelayedCall(kAutoSelectDelay, [this] { OnAutoSelect(); });
    }
}

void LuckyDrawViewMediator::OnAutoSelect() {
    // This tween has just fired, so its handle is dropped first; otherwise the accepted pick would
    // kill it from inside its own callback.
    autoSelectTween = {};
    OnPlayerClickCallback(0);
}

bool LuckyDrawViewMediator::TakeOperations() {
    if (!luckyDrawProxy) return false;
    // Operations already held are reused, so a retried pick does not append them a second time.
    if (!luckyDrawProxy->specialOperations.empty()) return true;
    if (!spinProxy) return false;
    for (const Protocol::SpecialFeatureResult& feature : spinProxy->specialFeatureResult) {
        if (feature.specialHitInfo != kWaitingForClient) continue;
        // A missing entry becomes an empty string to keep positions: "a", missing, "c" gives three
        // options, and index 2 is still "c".
        for (const auto& operation : feature.specialOperations.value_or(std::vector<std::optional<std::string>>{}))
            luckyDrawProxy->specialOperations.push_back(operation.value_or(std::string()));
        // Only the first feature waiting for the client counts, even if it lists no operations.
        break;
    }
    return !luckyDrawProxy->specialOperations.empty();
}

bool LuckyDrawViewMediator::OnPlayerClickCallback(int32_t selectIndex) {
    auto refuse = [this](const std::string& why) {
        if (logger) logger->LogWarning("pick refused: " + why);
        return false;
    };
    if (!view || !view->isInteractable()) return refuse("no pick is asked for");
    if (!TakeOperations()) return refuse("the spin result offers no options");
    const auto& operations = luckyDrawProxy->specialOperations;
    // With three operations, indexes 0 to 2 pass, while -1 and 3 are refused.
    if (selectIndex < 0 || static_cast<size_t>(selectIndex) >= operations.size())
        return refuse("option " + std::to_string(selectIndex) + " is none of the " + std::to_string(operations.size()));
    KillAutoSelect();
    // Closed before the broadcast, so a second tap is refused until the flow asks again.
    view->SetisInteractable(false);
    luckyDrawProxy->playerSelectIndex = selectIndex;
    luckyDrawProxy->operation = operations[static_cast<size_t>(selectIndex)];
    if (listener) listener->Broadcast(LuckyDrawEvent::REQUEST_LUCKY_DRAW_RESULT);
    return true;
}

void LuckyDrawViewMediator::RequestStartSelect() {
    // Without a screen to reveal on, the reveal is over at once, so the flow never waits on it.
    if (!view || !luckyDrawProxy) {
        OnViewSelectComplete();
        return;
    }
    view->DoSelected(luckyDrawProxy->playerSelectIndex);
}

void LuckyDrawViewMediator::OnViewSelectComplete() {
    if (listener) listener->Broadcast(LuckyDrawEvent::ON_LUCKYDRAW_SELECT_COMPLETE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LuckyDrawViewMediator, "Korvane.Slot.LuckyDrawViewMediator") {
    using Korvane::Slot::LuckyDrawEvent;
    using Korvane::Slot::LuckyDrawViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("luckyDrawProxy", &LuckyDrawViewMediator::luckyDrawProxy, {{"inject"}})
        .Field("spinProxy", &LuckyDrawViewMediator::spinProxy, {{"inject"}})
        .Field("autoPlayProxy", &LuckyDrawViewMediator::autoPlayProxy, {{"inject"}})
        .Method("OnRequestCanSelect", &LuckyDrawViewMediator::OnRequestCanSelect,
                {MessageListenerAttribute(LuckyDrawEvent::REQUEST_CAN_SELECT)})
        .Method("RequestStartSelect", &LuckyDrawViewMediator::RequestStartSelect,
                {MessageListenerAttribute(LuckyDrawEvent::REQUEST_SETECT_START)});
}
