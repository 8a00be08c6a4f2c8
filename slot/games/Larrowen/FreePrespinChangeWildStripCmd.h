#pragma once

#include "slot/framework/reels/FreeStripCutCmd.h"
#include "slot/games/Larrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Larrowen {

// Cuts the strips of reels 1 to the last by the round's reelLengthChangeNum once it is parsed.
class FreePrespinChangeWildStripCmd : public FreeStripCutCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    FreePrespinChangeWildStripCmd() { rule = FeatureProxy::Rule(); }

    void OnFeatureDataComplete() { CutStrips(); }
    int32_t RoundCut() const override { return featureProxy ? featureProxy->reelLengthChangeNum : 0; }
};

}  // namespace Korvane::Slot::Larrowen
