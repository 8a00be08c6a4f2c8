/*
 * Names the scene that follows the free game and asks for the Transition state, closing its own
 * job at once.
 */
#include "slot/framework/flows/FreeCompleteFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateCommandAttribute.h"

namespace Korvane::Slot {

void FreeCompleteFlowCmd::Execute(engine::Behaviour*) {
    if (logger) logger->Log("Free Complete...");
    // Stored before Transition is requested, so the target scene is already set when that state
    // begins.
    gameStateProxy->nextScene = nextScene;
    SetisJobComplete(true);
    gameStateProxy->RequestChangeState(GameState::Transition);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::FreeCompleteFlowCmd, "Korvane.Slot.FreeCompleteFlowCmd") {
    using Korvane::Slot::FreeCompleteFlowCmd;
    // nextScene is registered without the inject tag: it is a plain setting, with Base as the
    // default.
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &FreeCompleteFlowCmd::gameStateProxy, {{"inject"}})
        .Field("nextScene", &FreeCompleteFlowCmd::nextScene);
    Korvane::Slot::GameStateCommandAttribute::Tag<Korvane::Slot::FreeCompleteFlowCmd>(
        Korvane::Slot::GameStateCommandAttribute(Korvane::Slot::GameState::FeatureComplete));
}
