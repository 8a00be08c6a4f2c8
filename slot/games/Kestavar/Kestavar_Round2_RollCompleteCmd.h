#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 2's RollComplete: a full grid holds the state a little longer.
class Kestavar_Round2_RollCompleteCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    float fullKestavarDelay = 0;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Kestavar
