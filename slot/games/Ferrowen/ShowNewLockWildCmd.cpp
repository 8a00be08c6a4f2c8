/*
 * Requests the new lock display as soon as it is executed and finishes in the same call, without
 * waiting for a reply.
 */
#include "slot/games/Ferrowen/ShowNewLockWildCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

void ShowNewLockWildCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_SHOW_NEW_LOCK_WILD);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ferrowen

// No message is bound here, since Execute does all the work.
ENGINE_TYPE(Korvane::Slot::Ferrowen::ShowNewLockWildCmd, "Korvane.Slot.Ferrowen.ShowNewLockWildCmd") {
    using Korvane::Slot::Ferrowen::FeatureEvent;
    using Korvane::Slot::Ferrowen::ShowNewLockWildCmd;
    type.Base<Korvane::ICommand>();
}
