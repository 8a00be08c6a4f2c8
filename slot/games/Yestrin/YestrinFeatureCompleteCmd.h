#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Yestrin/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Yestrin {

// At the free game's end the multiplier state goes back to 1 for the next free game.
class YestrinFeatureCompleteCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Yestrin
