/*
 * Turns request messages into calls on the FreeBoardView and turns the view's completion callbacks
 * back into messages. After the start board closes, the flow passes to the wait-for-click board,
 * and ON_CLICK_SCREEN ends that stage. The same message is sent for a tap, a spin press, an
 * automatic tap or a scene that skips the board, so the cleanup sits in its listener,
 * OnClickScreenEvent. Auto play relies on the view's one delayed call for its presses.
 */
#include "slot/framework/ui/FreeBoardViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/TransitionEvent.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/FreeBoardView.h"

#include <string>

namespace Korvane::Slot {

// Connects the view's three completion callbacks; until this has run, a finished board reports to
// nobody.
void FreeBoardViewMediator::AfterRegister() {
    if (!view) return;
    view->onStartBoardComplete = [this] { OnStartBoardComplete(); };
    view->onRetriggerBoardComplete = [this] { OnRetriggerBoardComplete(); };
    view->onCompleteBoardComplete = [this] { OnCompleteBoardComplete(); };
}

void FreeBoardViewMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

// Returns a copy, and a default RoundInfo while there is no round, so callers need no null check.
Protocol::RoundInfo FreeBoardViewMediator::Round() const {
    return spinProxy && spinProxy->roundInfo ? *spinProxy->roundInfo : Protocol::RoundInfo{};
}

void FreeBoardViewMediator::ShowStartBoard() {
    if (!view) return;
    if (view->needShowStartBoard) {
        const bool autoPlaying = autoPlayProxy && autoPlayProxy->isAutoPlaying();
        view->ShowStartBoard(std::to_string(Round().totalRound), nullptr);
        // Without auto play the visible board is left to the player or its own ending. Otherwise a
        // press is scheduled. With the default times, a still board closes after 3 seconds, which
        // cancels the press due at 5; the wait-for-click board is then tapped 5 seconds later, at
        // about 8.
        if (!autoPlaying) return;
    }
    view->DelayPlayShow(view->delayTimeWithoutStartBoard, [this] {
        if (view) view->OnSetPlayShowTrigger();
    });
}

void FreeBoardViewMediator::OnStartBoardComplete() {
    if (!view) return;
    view->HideStartGroup();
    // Takes the controller away from an animated board; the next PlayBoard puts it back.
    if (view->startGroup && view->startGroup->isAnimation) view->startGroup->StopAnimation();
    Broadcast(FreeBoardEvent::ON_START_BOARD_COMPLETE);
    ShowWaitClickOrClick();
}

void FreeBoardViewMediator::ShowWaitClickOrClick() {
    if (!view) return;
    if (view->ignoreWaitForClick) {
        // No board is shown, yet listeners get the same message as after a real tap.
        Broadcast(FreeBoardEvent::ON_CLICK_SCREEN);
        return;
    }
    view->HideWaitClickGroup();
    view->ShowWaitClickBoard(std::string(), nullptr);
    Broadcast(FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW);
    // Under auto play nobody taps: the start is pressed for the player, after the time a start
    // board under auto play is given; a real tap first cancels it.
    if (view && autoPlayProxy && autoPlayProxy->isAutoPlaying())
        view->DelayPlayShow(view->delayTimeWithoutStartBoard, [this] {
            // Goes through OnClickScreen, so nothing is sent if the board has been hidden in the
            // meantime.
            if (view) view->OnClickScreen();
        });
}

void FreeBoardViewMediator::SendClickScreenEvent() { Broadcast(FreeBoardEvent::ON_CLICK_SCREEN); }

void FreeBoardViewMediator::OnClickScreenEvent() {
    if (!view) return;
    // Cancels the automatic tap, which could otherwise fire after the player's own.
    view->ResetDelayPlayShowTriggerTween();
    view->HideWaitClickGroup();
    if (view->keepStartBoardShowing) view->HideStartGroup();
}

int32_t FreeBoardViewMediator::AddedRounds() const { return Round().addRound; }

void FreeBoardViewMediator::ShowRetriggerBoard() {
    if (view) view->ShowRetriggerBoard(std::to_string(AddedRounds()), nullptr);
}

// Hides the board before reporting, unlike the complete board, which stays up until the
// transition.
void FreeBoardViewMediator::OnRetriggerBoardComplete() {
    if (view) view->HideRetriggerGroup();
    Broadcast(FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE);
}

void FreeBoardViewMediator::ShowCompleteBoard() {
    // A missing balance counts as a win of 0, which selects the no-win board where the scene has
    // one.
    if (view) view->ShowCompleteBoard(balanceProxy ? balanceProxy->Win() : 0, nullptr);
}

void FreeBoardViewMediator::OnCompleteBoardComplete() { Broadcast(FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE); }

// Clears whatever board is still up once the transition reports ON_SHOW_COMPLETE; this is where
// the complete board finally goes. It reports no completion.
void FreeBoardViewMediator::OnTransitComplete() {
    if (!view) return;
    view->HideCompleteGroup();
    view->HideStartGroup();
    if (view->startGroup && view->startGroup->isAnimation) view->startGroup->StopAnimation();
    view->HideRetriggerGroup();
    view->HideWaitClickGroup();
    if (view->waitClickGroup && view->waitClickGroup->isAnimation) view->waitClickGroup->StopAnimation();
}

// The spin button doubles as a tap; the view ignores it unless the wait-for-click board shows.
void FreeBoardViewMediator::OnSpinDown() {
    if (view) view->OnClickScreen();
}

// A friend of the mediator, because the message handlers it registers include protected ones.
struct FreeBoardViewMediatorType {
    static void Declare(engine::TypeBuilder<FreeBoardViewMediator>& type) {
        type.Base<Korvane::IMediator>()
            .Field("balanceProxy", &FreeBoardViewMediator::balanceProxy, {{"inject"}})
            .Field("spinProxy", &FreeBoardViewMediator::spinProxy, {{"inject"}})
            .Field("autoPlayProxy", &FreeBoardViewMediator::autoPlayProxy, {{"inject"}})
            .Method("ShowStartBoard", &FreeBoardViewMediator::ShowStartBoard,
                    {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_START_BOARD)})
            .Method("ShowRetriggerBoard", &FreeBoardViewMediator::ShowRetriggerBoard,
                    {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD)})
            .Method("ShowCompleteBoard", &FreeBoardViewMediator::ShowCompleteBoard,
                    {MessageListenerAttribute(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD)})
            .Method("OnClickScreenEvent", &FreeBoardViewMediator::OnClickScreenEvent,
                    {MessageListenerAttribute(FreeBoardEvent::ON_CLICK_SCREEN)})
            .Method("OnTransitComplete", &FreeBoardViewMediator::OnTransitComplete,
                    {MessageListenerAttribute(TransitionEvent::ON_SHOW_COMPLETE)})
            .Method("OnSpinDown", &FreeBoardViewMediator::OnSpinDown,
                    {MessageListenerAttribute(UIEvent::ON_SPIN_DOWN)});
    }
};

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardViewMediator, "Korvane.Slot.FreeBoardViewMediator") {
    Korvane::Slot::FreeBoardViewMediatorType::Declare(type);
}
