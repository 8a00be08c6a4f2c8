/*
 * Starts the spin by broadcast and keeps the job open until the message that all reels have
 * stopped, which completes it and requests RollComplete.
 */
#include "slot/framework/link/LinkSpinFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void LinkSpinFlowCmd::Execute(engine::Behaviour*) {
    if (!listener) return;
    listener->Broadcast(ReelEvent::REQUEST_SPIN);
    // Sent after the spin request, so the cells have been told to spin before they hear that their
    // stops are ready.
    if (autoSpinDataSetup) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
}

void LinkSpinFlowCmd::OnAllReelStop() {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::RollComplete);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkSpinFlowCmd, "Korvane.Slot.LinkSpinFlowCmd") {
    using Korvane::Slot::LinkSpinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("autoSpinDataSetup", &LinkSpinFlowCmd::autoSpinDataSetup)
        .Field("gameStateProxy", &LinkSpinFlowCmd::gameStateProxy, {{"inject"}})
        .Method("OnAllReelStop", &LinkSpinFlowCmd::OnAllReelStop,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP)});
}
