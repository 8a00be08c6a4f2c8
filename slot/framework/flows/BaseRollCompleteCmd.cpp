/*
 * Passes the Base round straight from RollComplete to ShowScatter, with no wait and no condition.
 */
#include "slot/framework/flows/BaseRollCompleteCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateCommandAttribute.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void BaseRollCompleteCmd::Execute(engine::Behaviour*) {
    // The job is closed first and the next state asked for after it, the order the sibling flow
    // commands also keep.
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::ShowScatter);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseRollCompleteCmd, "Korvane.Slot.BaseRollCompleteCmd") {
    type.Base<Korvane::ICommand>().Field("gameStateProxy", &Korvane::Slot::BaseRollCompleteCmd::gameStateProxy,
                                         {{"inject"}});
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::BaseRollCompleteCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::RollComplete));
}
