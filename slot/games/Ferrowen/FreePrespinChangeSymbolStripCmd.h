#pragma once

#include "slot/framework/reels/FreeStripCutCmd.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// Cuts every free strip, reel 0 included, by the round's reelLengthChangeNum once it is parsed.
class FreePrespinChangeSymbolStripCmd : public FreeStripCutCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void OnFeatureDataComplete() { CutStrips(); }
    int32_t RoundCut() const override { return featureProxy ? featureProxy->reelLengthChangeNum() : 0; }
};

}  // namespace Korvane::Slot::Ferrowen
