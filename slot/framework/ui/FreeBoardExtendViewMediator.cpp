/*
 * Links the free-game board messages to the view. A request message reads a figure from a proxy,
 * turns it into text and starts the matching chain; the view's completion callback then comes back
 * here and goes out as a report. The start and retrigger chains are hidden when they finish, the
 * complete chain only when the transition reports that it is shown. Without a view, a request does
 * nothing.
 */
#include "slot/framework/ui/FreeBoardExtendViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/FreeBoardExtendView.h"

#include <string>

namespace Korvane::Slot {

// Assigning replaces the earlier callbacks, so running this again for the same view does not
// double the reports.
void FreeBoardExtendViewMediator::AfterRegister() {
    if (!view) return;
    view->onStartBoardComplete = [this] { OnStartBoardComplete(); };
    view->onRetriggerBoardComplete = [this] { OnRetriggerBoardComplete(); };
    view->onCompleteBoardComplete = [this] { OnCompleteBoardComplete(); };
}

void FreeBoardExtendViewMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

// Returns a copy, and a default RoundInfo when there is no proxy or no round yet, so callers can
// read a field without testing.
Protocol::RoundInfo FreeBoardExtendViewMediator::Round() const {
    return spinProxy && spinProxy->roundInfo ? *spinProxy->roundInfo : Protocol::RoundInfo{};
}

void FreeBoardExtendViewMediator::ShowStartBoard() {
    if (view) view->PlayStartBoard(std::to_string(Round().totalRound));
}

// Shows the rounds added, not the new total: with totalRound 15 and addRound 5 the text is "5",
// where the start board would show "15".
void FreeBoardExtendViewMediator::ShowRetriggerBoard() {
    if (view) view->PlayTriggerBoard(std::to_string(Round().addRound));
}

// The win goes through ToCredit, while the round counts are plain digits. A missing balance proxy
// counts as a win of 0.
void FreeBoardExtendViewMediator::ShowCompleteBoard() {
    if (view) view->PlayCompleteBoard(CustomStringExtension::ToCredit(balanceProxy ? balanceProxy->Win() : int64_t{0}));
}

// The complete chain is the one left on screen on purpose; for a chain that has already finished
// and been hidden, the call changes nothing.
void FreeBoardExtendViewMediator::OnTransitComplete() {
    SetStartGroupVisible(false);
    SetRetriggerGroupVisible(false);
    SetCompleteGroupVisible(false);
}

void FreeBoardExtendViewMediator::OnSpinDown() {
    if (view) view->OnSpinDown();
}

void FreeBoardExtendViewMediator::OnStartBoardComplete() {
    // Hidden before the broadcast, so a listener that reacts at once finds the start chain off
    // screen.
    SetStartGroupVisible(false);
    Broadcast(FreeBoardEvent::ON_START_BOARD_COMPLETE);
}

void FreeBoardExtendViewMediator::OnRetriggerBoardComplete() {
    SetRetriggerGroupVisible(false);
    Broadcast(FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE);
}

// Reports without hiding, which leaves the board up until OnTransitComplete.
void FreeBoardExtendViewMediator::OnCompleteBoardComplete() { Broadcast(FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE); }

void FreeBoardExtendViewMediator::SendClickScreenEvent() { Broadcast(FreeBoardEvent::ON_CLICK_SCREEN); }

void FreeBoardExtendViewMediator::SendOnWaitClickBoardShow() { Broadcast(FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW); }

void FreeBoardExtendViewMediator::SetStartGroupVisible(bool visible) {
    if (view) view->SetStartBoardVisible(visible);
}

void FreeBoardExtendViewMediator::SetRetriggerGroupVisible(bool visible) {
    if (view) view->SetTriggerBoardVisible(visible);
}

void FreeBoardExtendViewMediator::SetCompleteGroupVisible(bool visible) {
    if (view) view->SetCompleteBoardVisible(visible);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardExtendViewMediator, "Korvane.Slot.FreeBoardExtendViewMediator") {
    using Korvane::Slot::FreeBoardEvent;
    using Korvane::Slot::FreeBoardExtendViewMediator;
    // The attribute on a method names the message that calls it. Methods without an entry, such as
    // SendOnWaitClickBoardShow, are not tied to a message here and need a direct call.
    type.Base<Korvane::IMediator>()
        .Field("balanceProxy", &FreeBoardExtendViewMediator::balanceProxy, {{"inject"}})
        .Field("spinProxy", &FreeBoardExtendViewMediator::spinProxy, {{"inject"}})
        .Method("ShowStartBoard", &FreeBoardExtendViewMediator::ShowStartBoard,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_START_BOARD)})
        .Method("ShowRetriggerBoard", &FreeBoardExtendViewMediator::ShowRetriggerBoard,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD)})
        .Method("ShowCompleteBoard", &FreeBoardExtendViewMediator::ShowCompleteBoard,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)})
        .Method("OnTransitComplete", &FreeBoardExtendViewMediator::OnTransitComplete,
                {MessageListenerAttribute(Korvane::Slot::TransitionEvent::ON_SHOW_COMPLETE)})
        .Method("OnSpinDown", &FreeBoardExtendViewMediator::OnSpinDown,
                {MessageListenerAttribute(Korvane::Slot::UIEvent::ON_SPIN_DOWN)});
}
