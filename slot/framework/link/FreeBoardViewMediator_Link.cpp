#include "slot/framework/link/FreeBoardViewMediator_Link.h"

#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/link/FreeBoardView_Link.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/FreeBoardEvent.h"

namespace Korvane::Slot {

void FreeBoardViewMediator_Link::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

// The view reports through these two callbacks and not through the bus, so they must be set before
// a board is shown. Both capture this.
void FreeBoardViewMediator_Link::AfterRegister() {
    if (!view) return;
    // The mediator is the game's for as long as the view's scene is.
    view->onStartBoardComplete = [this] { OnStartBoardComplete(); };
    view->onCompleteBoardComplete = [this] { OnCompleteBoardComplete(); };
}

void FreeBoardViewMediator_Link::ShowStartBoard() {
    // No label and no background are passed for the start board.
    if (view && view->needShowStartBoard) return view->ShowStartBoard({}, nullptr);
    const float delay = view ? view->delayTimeWithoutStartBoard : 1.0f;
    // The delayed call holds the bus weakly and does not capture the mediator, so it neither keeps
    // the bus alive nor touches a mediator that has gone. If the bus is gone when the delay ends,
    // nothing is sent.
    std::weak_ptr<IListener> bus = listener;
    engine::Tweens::DelayedCall(delay, [bus] {
        if (const auto held = bus.lock()) held->Broadcast(FreeBoardEvent::ON_CLICK_SCREEN);
    });
}

void FreeBoardViewMediator_Link::OnStartBoardComplete() {
    // The board is hidden before the events go out, so it is not left over the symbols and
    // background they ask to change.
    if (view) FreeBoardView_Link::HideGroup(view->startGroup);
    Broadcast(FreeBoardEvent::ON_START_BOARD_COMPLETE);
    Broadcast(LinkEvent::REQUEST_SWITCH_SYMBOL_STATE_FOR_LINKGAME);
    Broadcast(LinkEvent::REQUEST_SHOW_SPIN_TIME_PANEL);
    Broadcast(LinkEvent::REQUEST_SWITCH_BACKGROUND);
}

void FreeBoardViewMediator_Link::ChangeReelBoardComplete() {
    // With ignoreWaitForClick set, or with no view, the tap is sent at once in place of the board.
    if (!view || view->ignoreWaitForClick) return BroadcastClickScreenEvent();
    // Hiding first stops an animation still running from an earlier showing, so the board starts
    // afresh.
    FreeBoardView_Link::HideGroup(view->waitClickGroup);
    view->ShowWaitClickBoard({}, nullptr);
    Broadcast(FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW);
}

void FreeBoardViewMediator_Link::OnClickScreen() {
    if (!view) return;
    FreeBoardView_Link::HideGroup(view->waitClickGroup);
    // With keepStartBoardShowing, an animated start board is given no completion callback and can
    // still be up at this point, so the tap takes it down.
    if (view->keepStartBoardShowing) FreeBoardView_Link::HideGroup(view->startGroup);
}

// Clears both opening boards once the transition covers the scene, whether or not a tap came. The
// completion board is not touched.
void FreeBoardViewMediator_Link::OnTransitionShowComplete() {
    if (!view) return;
    FreeBoardView_Link::HideGroup(view->startGroup);
    FreeBoardView_Link::HideGroup(view->waitClickGroup);
}

// The spin button counts as the tap, but only while the wait-click board is actually visible; at
// other times a spin press must not send ON_CLICK_SCREEN.
void FreeBoardViewMediator_Link::OnSpinDown() {
    if (view && view->waitClickGroup && view->waitClickGroup->gameObject()->activeInHierarchy())
        BroadcastClickScreenEvent();
}

void FreeBoardViewMediator_Link::BroadcastClickScreenEvent() { Broadcast(FreeBoardEvent::ON_CLICK_SCREEN); }

void FreeBoardViewMediator_Link::ShowCompleteBoard() {
    if (!view) {
        // No board to show: the feature must not wait for it.
        if (logger) logger->LogError("FreeBoardViewMediator_Link: no board view");
        return OnCompleteBoardComplete();
    }
    // The amount on the board is the link's total win.
    view->ShowCompleteBoard(linkProxy->GetLinkTotalWin(), nullptr);
}

void FreeBoardViewMediator_Link::OnCompleteBoardComplete() {
    if (view) FreeBoardView_Link::HideGroup(view->completeGroup);
    Broadcast(FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardViewMediator_Link, "Korvane.Slot.FreeBoardViewMediator_Link") {
    using Korvane::Slot::FreeBoardEvent;
    using Korvane::Slot::FreeBoardViewMediator_Link;
    using L = MessageListenerAttribute;
    type.Base<Korvane::IMediator>()
        .Field("balanceProxy", &FreeBoardViewMediator_Link::balanceProxy, {{"inject"}})
        .Field("spinProxy", &FreeBoardViewMediator_Link::spinProxy, {{"inject"}})
        .Field("linkProxy", &FreeBoardViewMediator_Link::linkProxy, {{"inject"}})
        .Method("ShowStartBoard", &FreeBoardViewMediator_Link::ShowStartBoard,
                {L(FreeBoardEvent::REQUEST_SHOW_START_BOARD)})
        .Method("ShowCompleteBoard", &FreeBoardViewMediator_Link::ShowCompleteBoard,
                {L(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)})
        .Method("ChangeReelBoardComplete", &FreeBoardViewMediator_Link::ChangeReelBoardComplete,
                {L(Korvane::Slot::LinkEvent::ON_SWITCH_SYMBOL_DONE)})
        .Method("OnClickScreen", &FreeBoardViewMediator_Link::OnClickScreen, {L(FreeBoardEvent::ON_CLICK_SCREEN)})
        .Method("OnTransitionShowComplete", &FreeBoardViewMediator_Link::OnTransitionShowComplete,
                {L(Korvane::Slot::TransitionEvent::ON_SHOW_COMPLETE)})
        .Method("OnSpinDown", &FreeBoardViewMediator_Link::OnSpinDown, {L(Korvane::Slot::UIEvent::ON_SPIN_DOWN)});
}
