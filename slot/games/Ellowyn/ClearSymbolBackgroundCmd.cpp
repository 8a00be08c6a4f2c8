/*
 * Requests the clearing of the symbol backgrounds and keeps the command open until the completion
 * message arrives.
 */
#include "slot/games/Ellowyn/ClearSymbolBackgroundCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ellowyn/FeatureEvent.h"

namespace Korvane::Slot::Ellowyn {

// A false result from Broadcast counts as nobody having taken the request, so the job completes
// here; otherwise OnClearSymbolBackgroundCompleted does it.
void ClearSymbolBackgroundCmd::Execute(engine::Behaviour*) {
    // With nothing to fade them back the backgrounds stay, and the state goes on.
    if (!listener || !listener->Broadcast(FeatureEvent::REQUEST_CLEAR_SYMBOL_BACKGROUND)) SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ClearSymbolBackgroundCmd, "Korvane.Slot.Ellowyn.ClearSymbolBackgroundCmd") {
    using Korvane::Slot::Ellowyn::ClearSymbolBackgroundCmd;
    // This registration ties the completion message to the handler.
    type.Base<Korvane::ICommand>().Method(
        "OnClearSymbolBackgroundCompleted", &ClearSymbolBackgroundCmd::OnClearSymbolBackgroundCompleted,
        {MessageListenerAttribute(Korvane::Slot::Ellowyn::FeatureEvent::ON_CLEAR_SYMBOL_BACKGROUND_COMPLETED)});
}
