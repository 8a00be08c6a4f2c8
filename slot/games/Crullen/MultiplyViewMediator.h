#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Crullen/FeatureProxy.h"
#include "slot/games/Crullen/MultiplyView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Crullen {

class MultiplyViewMediator : public KeptViewMediator<IMediator, MultiplyView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    int32_t currentMultiply = 0;                   // the multiplier last shown, 0 before the first

    void SetMultiplier();
    // A free game left in play comes back showing the multiplier of the round it replays, as the
    // round before read it ahead.
    void OnFreeGameResume();
    void OnMultiplierComplete();
    // The picture of a multiplier: its base-2 logarithm, cut to a whole number.
    static int32_t PictureOf(int32_t multiplier);
};

}  // namespace Korvane::Slot::Crullen
