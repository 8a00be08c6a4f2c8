#pragma once

#include "slot/framework/reels/FreeDelayStopCmd.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// Every reel starts two before its cut strip's end with M1 above the window; the stops follow
// after up to ten symbols more than the first round's roll.
class FreeSpinDelayStopCmd : public FreeDelayStopCmd {
public:
    static constexpr int32_t kAddedCap = 10;

    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    FreeSpinDelayStopCmd() {
        rule.firstReel = 0;
        rule.startFromEnd = 2;
        rule.addedCap = kAddedCap;
        rule.dampingSymbol = FeatureProxy::kM1;
    }

    int32_t FirstRoundCut() const override { return featureProxy ? featureProxy->firstRoundChangeNum : 0; }
    int32_t RoundCut() const override { return featureProxy ? featureProxy->reelLengthChangeNum() : 0; }
};

}  // namespace Korvane::Slot::Ferrowen
