/*
 * Sends the same show request as ShowNewLockWildCmd, from its own place in the flow, and finishes
 * without waiting for a reply.
 */
#include "slot/games/Ferrowen/ShowWinHideLockWildCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

void ShowWinHideLockWildCmd::Execute(engine::Behaviour*) {
    // Without a listener the request is skipped, but the job still completes.
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_SHOW_NEW_LOCK_WILD);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::ShowWinHideLockWildCmd, "Korvane.Slot.Ferrowen.ShowWinHideLockWildCmd") {
    using Korvane::Slot::Ferrowen::FeatureEvent;
    using Korvane::Slot::Ferrowen::ShowWinHideLockWildCmd;
    type.Base<Korvane::ICommand>();
}
