/*
 * Finishes in a single pass: it runs the game's hook, asks for the previous scene and marks its
 * job complete without waiting for the change.
 */
#include "slot/framework/link/LinkCompleteFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

void LinkCompleteFlowCmd::Execute(engine::Behaviour*) {
    if (logger) logger->Log("Link Complete...");
    linkProxy->DoFeatureCompleteExtendFunction();
    // The hook has already run here, so what it changes is in place before the scene change is
    // asked for.
    gameStateProxy->RequestChangeScene(gameStateProxy->preScene);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkCompleteFlowCmd, "Korvane.Slot.LinkCompleteFlowCmd") {
    using Korvane::Slot::LinkCompleteFlowCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &LinkCompleteFlowCmd::gameStateProxy, {{"inject"}})
        .Field("linkProxy", &LinkCompleteFlowCmd::linkProxy, {{"inject"}});
}
