#pragma once

#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelViewMediator.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

// The framework's reel mediator for Sabrethil's reel set: a spin picks its level's rolling sound,
// and the end of the spin stops it and the reverse sound.
class CustomReelViewMediator : public ReelViewMediator {
public:
    std::shared_ptr<SpinProxy> spinProxy;                  // injected
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected

    void DoSpin() override;
    void OnAllReelStop() override;
};

}  // namespace Korvane::Slot::Sabrethil
