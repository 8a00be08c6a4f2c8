#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Ferrowen {

// The free spin's request: the round ends once every reel has stopped and, in a round where reels
// lock, the last lock animation has played, in whichever order the two come.
class FerrowenFreeSpinFlowCmd : public ICommand {
public:
    bool autoSpinDataSetup = false;
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    int32_t completeCounter = 0;

    void Execute(engine::Behaviour* host) override;
    void OnAllReelStop();
    void OnLockComplete();

private:
    void Count();
};

}  // namespace Korvane::Slot::Ferrowen
