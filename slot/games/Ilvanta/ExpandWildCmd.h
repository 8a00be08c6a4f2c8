#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/games/Ilvanta/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ilvanta {

// After the reels stop: every reel that locks in this round expands at once; the state goes on
// when the first expansion's animation ends, or at once when no reel locks.
class ExpandWildCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnExpandWildAnimationComplete();
};

}  // namespace Korvane::Slot::Ilvanta
