/*
 * Starts a free spin and decides when its rolling phase is over. Execute broadcasts the spin
 * request, then the reel-stop and lock-complete messages both feed one counter. When the counter
 * reaches the round's target, the job completes and the game is asked to move to RollComplete.
 */
#include "slot/games/Ferrowen/FerrowenFreeSpinFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/games/Ferrowen/FeatureEvent.h"

namespace Korvane::Slot::Ferrowen {

void FerrowenFreeSpinFlowCmd::Execute(engine::Behaviour*) {
    // Reset before the broadcasts, so a completion they set off counts for this spin.
    completeCounter = 0;
    if (!listener) return;
    listener->Broadcast(UIEvent::UPDATE_ROUND_INFO);
    listener->Broadcast(ReelEvent::REQUEST_SPIN);
    if (autoSpinDataSetup) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
}

void FerrowenFreeSpinFlowCmd::OnAllReelStop() { Count(); }

void FerrowenFreeSpinFlowCmd::OnLockComplete() { Count(); }

void FerrowenFreeSpinFlowCmd::Count() {
    ++completeCounter;
    // Worked out at each message, not in Execute, so it follows the record stored by then. A round
    // with a new lock needs both messages; another round needs one.
    const int32_t target = featureProxy && featureProxy->hasNewLockColumn() ? 2 : 1;
    // Compares for equality, so with a target of 1 a second message takes the count to 2 and does
    // not end the round again.
    if (completeCounter != target) return;
    SetisJobComplete(true);
    if (gameStateProxy) gameStateProxy->RequestChangeState(GameState::RollComplete);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::FerrowenFreeSpinFlowCmd, "Korvane.Slot.Ferrowen.FerrowenFreeSpinFlowCmd") {
    using Korvane::Slot::Ferrowen::FeatureEvent;
    using Korvane::Slot::Ferrowen::FerrowenFreeSpinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("autoSpinDataSetup", &FerrowenFreeSpinFlowCmd::autoSpinDataSetup)
        .Field("gameStateProxy", &FerrowenFreeSpinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("featureProxy", &FerrowenFreeSpinFlowCmd::featureProxy, {{"inject"}})
        .Method("OnAllReelStop", &FerrowenFreeSpinFlowCmd::OnAllReelStop,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP)})
        .Method("OnLockComplete", &FerrowenFreeSpinFlowCmd::OnLockComplete,
                {MessageListenerAttribute(FeatureEvent::ON_LOCK_SYMBOL_COMPLETE)});
}
