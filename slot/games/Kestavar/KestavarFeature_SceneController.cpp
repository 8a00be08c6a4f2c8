/*
 * Switches a scene root on when a scene change finds its scene current and the free game's type
 * equal to sceneType.
 */
#include "slot/games/Kestavar/KestavarFeature_SceneController.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Kestavar {

// This override only activates: when a proxy is missing or either comparison fails, the object's
// active state stays as it was.
void KestavarFeature_SceneController::OnSceneChange() {
    if (gameStateProxy && gameStateProxy->curScene == myScene && featureProxy &&
        featureProxy->freeGameType == sceneType)
        gameObject()->SetActive(true);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarFeature_SceneController,
            "Korvane.Slot.Kestavar.KestavarFeature_SceneController") {
    using Korvane::Slot::Kestavar::KestavarFeature_SceneController;
    type.Base<Korvane::Slot::SceneController>()
        .Field("featureProxy", &KestavarFeature_SceneController::featureProxy, {{"inject"}})
        .Field("sceneType", &KestavarFeature_SceneController::sceneType);
}
