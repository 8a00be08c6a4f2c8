#pragma once

#include "slot/framework/state/SceneController.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Kestavar {

// One of the free scene's two roots: shown only while its scene is current and the free game
// plays its round.
class KestavarFeature_SceneController : public SceneController {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    int32_t sceneType = 1;

    void OnSceneChange() override;
};

}  // namespace Korvane::Slot::Kestavar
