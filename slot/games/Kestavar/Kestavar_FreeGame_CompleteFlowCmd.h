#pragma once

#include "engine/anim/AnimatorController.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Kestavar/FeatureProxy.h"
#include "slot/games/Kestavar/KestavarTransitionViewMediator.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Kestavar {

// FeatureComplete of both rounds: round 1 with rounds to come enters the free scene again as
// round 2; otherwise the free game ends and the base game comes back.
class Kestavar_FreeGame_CompleteFlowCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;                                // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;                      // injected
    std::shared_ptr<FeatureProxy> featureProxy;                          // injected
    std::shared_ptr<KestavarTransitionViewMediator> transitionMediator;  // injected
    std::shared_ptr<engine::RuntimeAnimatorController> normalBackGroundAnimator;
    std::string normalLayerName = "Default";
    int32_t normalLayerOrder = 0;
    GameScene nextScene = GameScene::Base;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Kestavar
