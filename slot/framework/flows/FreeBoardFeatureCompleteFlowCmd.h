#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// The Free scene's FeatureComplete: shows the complete board with the free game's win and holds
// the state until the board is done.
class FreeBoardFeatureCompleteFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnCompleteBoardComplete();
};

}  // namespace Korvane::Slot
