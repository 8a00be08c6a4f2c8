#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// RollComplete: a round with a chain, or without a trigger, shows its wins; a trigger goes to its scatters.
class JumpToShowAllWinCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<ScrollingProxy> scrollingProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Ellowyn
