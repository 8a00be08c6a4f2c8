#pragma once

#include "slot/framework/flows/FreeSpinFlowCmd.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

// The free spin hands the reels their stops only once all five roll.
class FreeSpinFlowCmd_200041 : public FreeSpinFlowCmd {
public:
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnSingleReelSpin();
};

}  // namespace Korvane::Slot::Sabrethil
