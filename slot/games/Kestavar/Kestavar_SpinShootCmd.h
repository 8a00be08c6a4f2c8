#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 1's spin: the reels start and the standing figures throw; once the bar has counted the
// darts, round 1 ends (five scrolls, or its extra shooting spin) or the reels may stop.
class Kestavar_SpinShootCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    bool autoSpinDataSetup = false;

    void Execute(engine::Behaviour* host) override;
    void OnShootAllComplete();
    void OnAllReelStop();
};

}  // namespace Korvane::Slot::Kestavar
