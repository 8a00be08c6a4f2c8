#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Hesperyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Hesperyn {

// After the reels stop, waits while the spin's scatters fly into the next-bout counter.
class NextRoundCountCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnScatterAddComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Hesperyn
