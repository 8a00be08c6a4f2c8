#pragma once

#include "slot/framework/reels/FreeDelayStopCmd.h"
#include "slot/games/Larrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Larrowen {

// Reels 1 to the last roll on from their cut strips' last symbol; reel 0 from where it was. The
// stops follow after every symbol kept beyond the first round's, without bound.
class FreeSpinDelayStopCmd : public FreeDelayStopCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    FreeSpinDelayStopCmd() { rule = FeatureProxy::Rule(); }

    int32_t FirstRoundCut() const override { return featureProxy ? featureProxy->firstRoundChangeNum : 0; }
    int32_t RoundCut() const override { return featureProxy ? featureProxy->reelLengthChangeNum : 0; }
};

}  // namespace Korvane::Slot::Larrowen
