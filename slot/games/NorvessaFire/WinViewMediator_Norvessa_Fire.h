#pragma once

#include "slot/framework/win/WinViewMediator.h"
#include "slot/games/NorvessaFire/FeatureExtendInfoForFreeGameResult.h"

#include <memory>
#include <vector>

namespace Korvane::Slot::Norvessa_Fire {

class FeatureProxy;

// The game's win mediator: the framework's, with the spin's multiplier wilds for the win view and
// the request that sends their badges away.
class WinViewMediator_Norvessa_Fire : public WinViewMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    bool HasMultipleWild() const;
    const std::vector<WildFeature>& GetWildPosition() const;
    void HideWildMultiple();
};

}  // namespace Korvane::Slot::Norvessa_Fire
