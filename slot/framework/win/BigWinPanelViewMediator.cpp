#include "slot/framework/win/BigWinPanelViewMediator.h"

#include "app/bridge/GameEvent.h"
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/ui/CBWViewMediator.h"
#include "slot/framework/win/BigWinPanelView.h"

namespace Korvane::Slot {

namespace {

// Sent by the host once the screenshot to share is taken.
constexpr const char* ON_SCREENSHOT_COMPLETE = "ToGame.ON_SCREENSHOT_COMPLETE";

const char* TierEvent(WinScrollType tier) {
    switch (tier) {
        case WinScrollType::Amazing: return GameEvent::ON_AMAZING_WIN;
        case WinScrollType::BigWin: return GameEvent::ON_BIG_WIN;
        case WinScrollType::MegaWin: return GameEvent::ON_MEGA_WIN;
        case WinScrollType::SuperWin: return GameEvent::ON_SUPER_WIN;
        case WinScrollType::KorvaneWin: return GameEvent::ON_KORVANE_WIN;
        default: return nullptr;
    }
}

}  // namespace

void SpecialWinViewMediator::Raise(const char* event, const engine::Any& param) {
    if (slotAgentProxy) slotAgentProxy->BroadcastEvent(event, param);
}

void SpecialWinViewMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

void SpecialWinViewMediator::OnRequestScrolling() {
    if (!scrollingProxy || !balanceProxy) return;
    // A win the bar already shows is not presented again (a feature may ask for the round's count
    // once more, after its scatters): the bar ends that count at once and the game goes on, which
    // would leave the panel counting over the next round.
    if (cbwViewMediator && cbwViewMediator->ShowsWin()) return;
    // The panel judges the win it counts as the bar judges it: a free round by its own win (the
    // spin's whole total would raise the panel on every round, and the bar's running total is not
    // this win), a base round by the win it shows, which in a round that shows part of the spin
    // first (a chain of cascades before the free game it triggers) is that part alone.
    const bool freeRound = gameStateProxy && gameStateProxy->curScene == GameScene::Free && spinProxy;
    const WinScrollingSetting::ScrollingSetting* level =
        scrollingProxy->GetScrollingSetting(balanceProxy->WinMultiple());
    if (!level) return;  // the credit bar finds no level either and ends the presentation
    currentSetting = *level;
    if (!level->scrollDownBarCredit) Broadcast(UIEvent::ON_SCROLLING_START);
    if (level->winEffectType == WinScrollType::None) return;
    if (!level->scrollDownBarCredit && !(view && view->GetAnimationView(level->winEffectType))) {
        // No panel to count on: the bar waits for this end and must not wait for ever.
        if (logger) logger->LogError("SpecialWinViewMediator: no panel for the big-win tier of this win");
        Broadcast(UIEvent::REQUEST_SCROLLING_END);
    } else if (view) {
        view->PlayScrollingAnimation(freeRound ? spinProxy->totalWin : balanceProxy->Win(), *currentSetting);
    }
    if (const char* event = TierEvent(currentSetting->winEffectType)) Raise(event);
}

void SpecialWinViewMediator::OnStopScrolling() {
    if (view) view->OnStopScrolling();
}

void SpecialWinViewMediator::PlayFiveOfAKindAnimation() {
    if (view)
        view->PlayFiveOfAKindAnimation();
    else
        OnFiveOfAKindComplete();
}

void SpecialWinViewMediator::RequestShare() {
    if (view) Raise(GameEvent::REQUEST_SHARE_SCREENSHOT, engine::Any(view->shareTarget));
}

void SpecialWinViewMediator::OnClick() {
    if (view && (view->isScrolling || view->canCompleteScrolling)) Broadcast(UIEvent::ON_SPIN_DOWN);
}

void SpecialWinViewMediator::SkipScrolling() { Broadcast(UIEvent::ON_SPIN_DOWN); }

void SpecialWinViewMediator::OnCompleteScrolling() {
    Broadcast(UIEvent::REQUEST_SCROLLING_END);
    if (view && currentSetting) view->PlayExitAnimation(*currentSetting);
}

void SpecialWinViewMediator::OnFiveOfAKindComplete() {
    Broadcast(UIEvent::ON_FIVE_OF_A_KIND_COMPLETE);
    Raise(GameEvent::ON_FIVE_OF_KIND);
}

void SpecialWinViewMediator::RequestScreenshot() {
    if (slotAgentProxy && spinProxy && spinProxy->entity && spinProxy->entity->gameSeq)
        slotAgentProxy->GameToLobbyData().gameSeq = *spinProxy->entity->gameSeq;
    Raise(GameEvent::REQUEST_SCREENSHOT);
}

void SpecialWinViewMediator::OnEnterAnimationComplete() {
    if (view && currentSetting) view->PlayIdleAnimation(*currentSetting);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SpecialWinViewMediator, "Korvane.Slot.SpecialWinViewMediator") {
    using Korvane::Slot::SpecialWinViewMediator;
    using Korvane::Slot::UIEvent;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("scrollingProxy", &SpecialWinViewMediator::scrollingProxy, {{"inject"}})
        .Field("balanceProxy", &SpecialWinViewMediator::balanceProxy, {{"inject"}})
        .Field("gameStateProxy", &SpecialWinViewMediator::gameStateProxy, {{"inject"}})
        .Field("slotAgentProxy", &SpecialWinViewMediator::slotAgentProxy, {{"inject"}})
        .Field("spinProxy", &SpecialWinViewMediator::spinProxy, {{"inject"}})
        .Field("autoPlayProxy", &SpecialWinViewMediator::autoPlayProxy, {{"inject"}})
        .Field("cbwViewMediator", &SpecialWinViewMediator::cbwViewMediator, {{"inject"}})
        .Method("OnRequestScrolling", &SpecialWinViewMediator::OnRequestScrolling, {L(UIEvent::REQUEST_SCROLLING_WIN)})
        .Method("OnStopScrolling", &SpecialWinViewMediator::OnStopScrolling, {L(UIEvent::ON_SPIN_DOWN)})
        .Method("PlayFiveOfAKindAnimation", &SpecialWinViewMediator::PlayFiveOfAKindAnimation,
                {L(UIEvent::REQUEST_SHOW_FIVE_OF_A_KIND)})
        .Method("RequestShare", &SpecialWinViewMediator::RequestShare, {L(Korvane::Slot::ON_SCREENSHOT_COMPLETE)});
}
