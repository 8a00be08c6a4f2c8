/*
 * Completes at once and asks the game state proxy for the configured next state.
 */
#include "slot/framework/state/SimpleStateTransitionCmd.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void SimpleStateTransitionCmd::Execute(engine::Behaviour*) {
    // Marked done before the request, so the command already counts as complete should the request
    // act immediately.
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(nextState);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SimpleStateTransitionCmd, "Korvane.Slot.SimpleStateTransitionCmd") {
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &Korvane::Slot::SimpleStateTransitionCmd::gameStateProxy, {{"inject"}})
        .Field("nextState", &Korvane::Slot::SimpleStateTransitionCmd::nextState);
}
