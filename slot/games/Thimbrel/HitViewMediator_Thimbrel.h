#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Thimbrel/FeatureProxy.h"
#include "slot/games/Thimbrel/HitView_Thimbrel.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Thimbrel {

// Counts the reels as they land, in index order, and plays a hit on a C1 of the middle column.
class HitViewMediator_Thimbrel : public KeptViewMediator<IMediator, HitView_Thimbrel> {
public:
    static constexpr int32_t kC1 = 1;

    std::shared_ptr<FeatureProxy> featureProxy;  // injected, not read
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    int32_t count = 0;                           // reels landed in this spin

    void OnReelSymbolSetup();
    void OnDataSetup();
    void SetWWCounter();
};

}  // namespace Korvane::Slot::Thimbrel
