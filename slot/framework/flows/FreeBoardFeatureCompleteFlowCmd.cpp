/*
 * Opens the complete board and keeps its job open until the board reports that it is done. It asks
 * for no next state itself: FreeCompleteFlowCmd, tagged with the same FeatureComplete state,
 * requests the transition.
 */
#include "slot/framework/flows/FreeBoardFeatureCompleteFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/ui/FreeBoardEvent.h"

namespace Korvane::Slot {

// Returns with the job unfinished on purpose; completing it here would no longer hold the state
// for the board.
void FreeBoardFeatureCompleteFlowCmd::Execute(engine::Behaviour*) {
    if (!listener) return;
    listener->Broadcast(FreeBoardEvent::REQUEST_SHOW_COMPLETE_BOARD);
    listener->Broadcast(WinEvent::REQUEST_CLEAR_WIN);
}

// Reached through the ON_COMPLETE_BOARD_COMPLETE listener tag registered below, not by a direct
// call.
void FreeBoardFeatureCompleteFlowCmd::OnCompleteBoardComplete() { SetisJobComplete(true); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardFeatureCompleteFlowCmd, "Korvane.Slot.FreeBoardFeatureCompleteFlowCmd") {
    using Korvane::Slot::FreeBoardFeatureCompleteFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeBoardFeatureCompleteFlowCmd::gameStateProxy, {{"inject"}})
        .Method("OnCompleteBoardComplete", &FreeBoardFeatureCompleteFlowCmd::OnCompleteBoardComplete,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::ON_COMPLETE_BOARD_COMPLETE)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::FreeBoardFeatureCompleteFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::FeatureComplete));
}
