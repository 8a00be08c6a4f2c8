#include "slot/framework/flows/BaseRollCompleteCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void BaseRollCompleteCmd::Execute(engine::Behaviour*) {
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::ShowScatter);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BaseRollCompleteCmd, "Korvane.Slot.BaseRollCompleteCmd") {
    type.Base<Korvane::ICommand>().Field("gameStateProxy", &Korvane::Slot::BaseRollCompleteCmd::gameStateProxy,
                                         {{"inject"}});
}
