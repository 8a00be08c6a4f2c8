/*
 * Starts the reels for a free round by broadcasts and returns at once, leaving the job open until
 * the message that all reels have stopped calls OnAllReelStop, which closes it and requests
 * RollComplete.
 */
#include "slot/framework/flows/FreeSpinFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"

namespace Korvane::Slot {

void FreeSpinFlowCmd::Execute(engine::Behaviour*) {
    if (!listener) return;
    listener->Broadcast(UIEvent::UPDATE_ROUND_INFO);
    listener->Broadcast(ReelEvent::REQUEST_SPIN);
    // Goes out after REQUEST_SPIN, so the reels have been asked to spin before the stop data is
    // announced.
    if (autoSpinDataSetup) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
}

void FreeSpinFlowCmd::OnAllReelStop() {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::RollComplete);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeSpinFlowCmd, "Korvane.Slot.FreeSpinFlowCmd") {
    using Korvane::Slot::FreeSpinFlowCmd;
    // autoSpinDataSetup is registered without the inject tag: it is a setting of the command,
    // false unless set, not a dependency.
    type.Base<Korvane::ICommand>()
        .Field("autoSpinDataSetup", &FreeSpinFlowCmd::autoSpinDataSetup)
        .Field("gameStateProxy", &FreeSpinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("autoPlayProxy", &FreeSpinFlowCmd::autoPlayProxy, {{"inject"}})
        .Method("OnAllReelStop", &FreeSpinFlowCmd::OnAllReelStop,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::FreeSpinFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Spin));
}
