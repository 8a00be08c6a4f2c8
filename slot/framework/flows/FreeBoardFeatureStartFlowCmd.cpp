/*
 * Opens the free game's start board and moves on to Idle when it is tapped. Execute sends the
 * request and leaves the job open; the board's messages drive the rest, with OnClickScreen as the
 * step that ends the state.
 */
#include "slot/framework/flows/FreeBoardFeatureStartFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/ui/FreeBoardEvent.h"

namespace Korvane::Slot {

void FreeBoardFeatureStartFlowCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(FreeBoardEvent::REQUEST_SHOW_START_BOARD);
}

void FreeBoardFeatureStartFlowCmd::OnWaitClickBoardShow() {
    // A replay has no player to tap, so a press is broadcast once the board says it is waiting for
    // one. Sending it from Execute could come before the board listens. The state still ends
    // through OnClickScreen.
    if (recoveryProxy && recoveryProxy->isReplay && listener) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

void FreeBoardFeatureStartFlowCmd::OnClickScreen() {
    SetisJobComplete(true);
    // Entering Idle from FeatureStart makes FreeIdleFlowCmd skip its pause, so the first round
    // starts directly.
    gameStateProxy->RequestChangeState(GameState::Idle);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardFeatureStartFlowCmd, "Korvane.Slot.FreeBoardFeatureStartFlowCmd") {
    using Korvane::Slot::FreeBoardEvent;
    using Korvane::Slot::FreeBoardFeatureStartFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeBoardFeatureStartFlowCmd::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &FreeBoardFeatureStartFlowCmd::recoveryProxy, {{"inject"}})
        .Field("slotAgentProxt", &FreeBoardFeatureStartFlowCmd::slotAgentProxt, {{"inject"}})
        .Method("OnWaitClickBoardShow", &FreeBoardFeatureStartFlowCmd::OnWaitClickBoardShow,
                {MessageListenerAttribute(FreeBoardEvent::ON_WAIT_CLICK_BOARD_SHOW)})
        .Method("OnClickScreen", &FreeBoardFeatureStartFlowCmd::OnClickScreen,
                {MessageListenerAttribute(FreeBoardEvent::ON_CLICK_SCREEN)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::FreeBoardFeatureStartFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::FeatureStart));
}
