#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Brevanor {

// After a free spin's wins: the next spin of the stage, the next stage, or the free game's end.
class Brevanor_FreeAfterShowWinFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Brevanor
