#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Sabrethil/FeatureProxy_Sabrethil.h"

#include <memory>

namespace Korvane::Slot::Sabrethil {

// Holds the base spin's state until all five reels roll, so the stops are handed over only then.
class BaseGetRollingReelCountCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy_Sabrethil> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnSingleReelSpin();
};

}  // namespace Korvane::Slot::Sabrethil
