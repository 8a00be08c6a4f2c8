#pragma once

#include "slot/framework/flows/FreeInitFlowCmd.h"
#include "slot/games/Quibbert/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Quibbert {

// The Free scene's Init: the base game's first strips on the reels while the respins wait.
class FreeInitFlow_Quibbert : public FreeInitFlowCmd {
public:
    int32_t Reel_X = 3;
    int32_t Reel_Y = 3;
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void SetupFreeDefaultStrip(int32_t roundIndex) override;
};

}  // namespace Korvane::Slot::Quibbert
