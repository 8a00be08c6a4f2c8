/*
 * Ends the free game's lock display: it broadcasts the hide request, clears the lock records in
 * FeatureProxy and completes in the same call.
 */
#include "slot/games/Ferrowen/HideLockWildCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

void HideLockWildCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_HIDE_LOCK_WILD);
    if (featureProxy) {
        // The records are reset after the broadcast, so a listener that runs inside it still reads
        // the old lock state.
        featureProxy->ShowSymbols.reset();
        featureProxy->currentLockReelCount = 0;
        featureProxy->previousLockReelCount = 0;
    }
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::HideLockWildCmd, "Korvane.Slot.Ferrowen.HideLockWildCmd") {
    using Korvane::Slot::Ferrowen::FeatureEvent;
    using Korvane::Slot::Ferrowen::HideLockWildCmd;
    type.Base<Korvane::ICommand>().Field("featureProxy", &HideLockWildCmd::featureProxy, {{"inject"}});
}
