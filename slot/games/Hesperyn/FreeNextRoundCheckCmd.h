#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Hesperyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Hesperyn {

// After the wins: a bout that ends with spins collected starts the next bout instead of ending
// the free game.
class FreeNextRoundCheckCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Hesperyn
