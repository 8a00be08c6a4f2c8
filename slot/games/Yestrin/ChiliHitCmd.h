#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/Yestrin/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Yestrin {

// In a round that raises the multiplier, the chili reels land with the chili hits: the first of
// them to stop sounds the first hit, the second the second.
class ChiliHitCmd : public ICommand {
public:
    static constexpr int32_t kChiliReels[] = {1, 3};

    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    int32_t counter = 0;                         // chili reels found in the round

    void Execute(engine::Behaviour*) override {}
    void OnFeatureDataComplete();
};

}  // namespace Korvane::Slot::Yestrin
