#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/games/Sarvelle/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Sarvelle {

// Before a free spin: cuts the strips of reels 1 to the last by the round's count, turns the last
// kept symbols into the special wild (rounds up to 15) and appends a filler run copied from the
// strip, for the reels to roll past.
class FreePrespinChangeWildStripCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    int32_t SPWildID = 0;
    int32_t cloneShowWildCount = 0;

    void Execute(engine::Behaviour*) override {}
    void OnFeatureDataComplete();
};

}  // namespace Korvane::Slot::Sarvelle
