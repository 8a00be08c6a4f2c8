/*
 * Runs the Base round while the reels turn, in two halves joined by messages. Execute announces
 * the spin and has the reel data set up, then returns with the job still open. The reels' stop
 * message later calls OnAllReelStop, which closes the job and asks for RollComplete.
 */
#include "slot/framework/flows/BaseSpinFlowCmd.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/autoplay/AutoPlayProxy.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void BaseSpinFlowCmd::Execute(engine::Behaviour*) {
    if (!listener) return;
    listener->Broadcast(UIEvent::ON_SPIN_GOOD_LUCK);
    listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    // Has to follow ON_SPIN_DATA_SETUP: the press is meant for reels that already have their
    // stops.
    if (autoPlayProxy && autoPlayProxy->isAutoPlayEmgStopping()) listener->Broadcast(UIEvent::ON_SPIN_DOWN);
}

void BaseSpinFlowCmd::OnAllReelStop() {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::RollComplete);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseSpinFlowCmd, "Korvane.Slot.BaseSpinFlowCmd") {
    using Korvane::Slot::BaseSpinFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &BaseSpinFlowCmd::gameStateProxy, {{"inject"}})
        .Field("autoPlayProxy", &BaseSpinFlowCmd::autoPlayProxy, {{"inject"}})
        .Method("OnAllReelStop", &BaseSpinFlowCmd::OnAllReelStop,
                {MessageListenerAttribute(Korvane::Slot::ReelEvent::ON_ALL_REEL_STOP)});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::BaseSpinFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::Spin));
}
