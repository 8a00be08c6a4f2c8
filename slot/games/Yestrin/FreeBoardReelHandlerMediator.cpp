/*
 * Connects the free-game board messages to the reel handler. Each listener passes its view the
 * name of the message it is bound to, and the handler picks the board flag from that name.
 * Requests to show a board lead to RequestHideReel, while finished boards and the shown transition
 * lead to RequestShowReel. Without a view a message is dropped, and nothing is kept for a view
 * that comes later.
 */
#include "slot/games/Yestrin/FreeBoardReelHandlerMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"

namespace Korvane::Slot::Yestrin {

// The request to show the board is the moment to hide the reels, so the two names point in
// opposite directions.
void FreeBoardReelHandlerMediator::OnRequestStartBoard() {
    if (view) view->RequestHideReel(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
}

void FreeBoardReelHandlerMediator::OnRequestRetriggerBoard() {
    if (view) view->RequestHideReel(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD);
}

void FreeBoardReelHandlerMediator::OnRequestCompleteBoard() {
    if (view) view->RequestHideReel(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD);
}

void FreeBoardReelHandlerMediator::OnStartBoardComplete() {
    if (view) view->RequestShowReel(FreeBoardEvent::ON_START_BOARD_COMPLETE);
}

void FreeBoardReelHandlerMediator::OnRetriggerBoardComplete() {
    if (view) view->RequestShowReel(FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE);
}

// The handler decides whether this brings the reels back now or waits for the transition; the
// mediator passes it on either way.
void FreeBoardReelHandlerMediator::OnCompleteBoardComplete() {
    if (view) view->RequestShowReel(FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE);
}

// Passed on for every such transition, not just the one after the complete board; the handler
// ignores it unless a delayed complete board has finished.
void FreeBoardReelHandlerMediator::OnTransitionShowComplete() {
    if (view) view->RequestShowReel(TransitionEvent::ON_SHOW_COMPLETE);
}

}  // namespace Korvane::Slot::Yestrin

ENGINE_TYPE(Korvane::Slot::Yestrin::FreeBoardReelHandlerMediator, "Korvane.Slot.Yestrin.FreeBoardReelHandlerMediator") {
    using Korvane::Slot::FreeBoardEvent;
    using Korvane::Slot::TransitionEvent;
    using Korvane::Slot::Yestrin::FreeBoardReelHandlerMediator;
    // The message bound here and the name passed in the method body must stay the same pair. If
    // they differ, the handler tests the wrong board's flag or matches no branch at all.
    type.Base<Korvane::IMediator>()
        .Method("OnRequestStartBoard", &FreeBoardReelHandlerMediator::OnRequestStartBoard,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_START_BOARD)})
        .Method("OnRequestRetriggerBoard", &FreeBoardReelHandlerMediator::OnRequestRetriggerBoard,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD)})
        .Method("OnRequestCompleteBoard", &FreeBoardReelHandlerMediator::OnRequestCompleteBoard,
                {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)})
        .Method("OnStartBoardComplete", &FreeBoardReelHandlerMediator::OnStartBoardComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_START_BOARD_COMPLETE)})
        .Method("OnRetriggerBoardComplete", &FreeBoardReelHandlerMediator::OnRetriggerBoardComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE)})
        .Method("OnCompleteBoardComplete", &FreeBoardReelHandlerMediator::OnCompleteBoardComplete,
                {MessageListenerAttribute(FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)})
        .Method("OnTransitionShowComplete", &FreeBoardReelHandlerMediator::OnTransitionShowComplete,
                {MessageListenerAttribute(TransitionEvent::ON_SHOW_COMPLETE)});
}
