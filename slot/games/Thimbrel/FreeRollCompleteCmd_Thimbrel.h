#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Thimbrel/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Thimbrel {

// The free RollComplete: goes on to ShowScatter at once, or, in a round whose new lock's effect
// is playing, once it has played.
class FreeRollCompleteCmd_Thimbrel : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected

    void Execute(engine::Behaviour* host) override;
    void OnLockWild();

private:
    int32_t RoundNumber() const;
    void Complete();
};

}  // namespace Korvane::Slot::Thimbrel
