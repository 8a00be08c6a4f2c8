/*
 * Asks for the base background's landing animation on entering the scene, except in a replay or on
 * the way back from the free game.
 */
#include "slot/games/Ellowyn/PlayLandingAnimationCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ellowyn/FeatureEvent.h"

namespace Korvane::Slot::Ellowyn {

void PlayLandingAnimationCmd::Execute(engine::Behaviour*) {
    // Completed before anything else, so the flow does not wait for the animation and the early
    // return below cannot leave the step open.
    SetisJobComplete(true);
    if (recoveryProxy->isReplay || gameStateProxy->backFromScene() == GameScene::Free) return;
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_PLAY_LANDING_ANIMATION);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::PlayLandingAnimationCmd, "Korvane.Slot.Ellowyn.PlayLandingAnimationCmd") {
    using Korvane::Slot::Ellowyn::PlayLandingAnimationCmd;
    type.Base<Korvane::ICommand>()
        .Field("gameStateProxy", &PlayLandingAnimationCmd::gameStateProxy, {{"inject"}})
        .Field("recoveryProxy", &PlayLandingAnimationCmd::recoveryProxy, {{"inject"}});
}
