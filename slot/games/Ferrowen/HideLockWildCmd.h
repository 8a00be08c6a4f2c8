#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// The free game is over: every lock goes, and the next free game starts from the reels' strips.
class HideLockWildCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Ferrowen
