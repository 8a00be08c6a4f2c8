#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Yestrin/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Yestrin {

// Before a free game's first spin, presents its initial multiplier: the power chilies fly to
// Yestrin, then the display shows the multiplier. Holds Prespin until both have played.
class PowerBonusFeatureCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnFeatureDataComplete();
    void OnGetPowerChiliComplete();
    void OnPlayPowerMultiplierComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Yestrin
