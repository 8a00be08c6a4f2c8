/*
 * Holds the Free ShowScatter state while a retrigger is presented. A round without scatter info
 * finishes in Execute; otherwise the end of the scatter presentation opens the retrigger board,
 * and the end of that board closes the job.
 */
#include "slot/framework/flows/FreeBoardShowScatterFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/ui/FreeBoardEvent.h"

namespace Korvane::Slot {

void FreeBoardShowScatterFlowCmd::Execute(engine::Behaviour*) {
    // A missing winProxy counts as no scatter. When scatterInfo is present the job stays open, and
    // two messages must follow in turn: ON_SCATTER_TRIGGER_COMPLETE, then
    // ON_RETRIGGER_BOARD_COMPLETE.
    if (!winProxy || !winProxy->scatterInfo) SetisJobComplete(true);
}

// Does not complete the job, since the board it asks for still has to be shown. Being virtual, it
// lets a derived command change what follows the scatter presentation.
void FreeBoardShowScatterFlowCmd::OnScatterTriggerComplete() {
    if (listener) listener->Broadcast(FreeBoardEvent::REQUEST_SHOW_RETRIGGER_BOARD);
}

void FreeBoardShowScatterFlowCmd::OnRetriggerBoardComplete() { SetisJobComplete(true); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeBoardShowScatterFlowCmd, "Korvane.Slot.FreeBoardShowScatterFlowCmd") {
    using Korvane::Slot::FreeBoardShowScatterFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeBoardShowScatterFlowCmd::gameStateProxy, {{"inject"}})
        .Field("winProxy", &FreeBoardShowScatterFlowCmd::winProxy, {{"inject"}})
        .Method("OnScatterTriggerComplete", &FreeBoardShowScatterFlowCmd::OnScatterTriggerComplete,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE)})
        .Method("OnRetriggerBoardComplete", &FreeBoardShowScatterFlowCmd::OnRetriggerBoardComplete,
                {MessageListenerAttribute(Korvane::Slot::FreeBoardEvent::ON_RETRIGGER_BOARD_COMPLETE)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::FreeBoardShowScatterFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::ShowScatter));
}
