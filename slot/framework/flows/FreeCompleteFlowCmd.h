#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// The Free scene's way out: names the scene to go back to and asks for the transition, which
// waits for the complete board since both belong to the FeatureComplete state.
class FreeCompleteFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    GameScene nextScene = GameScene::Base;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
