#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 2's Spin beside the framework's free spin: the figures of the round jump in, on the
// first spin once the scrolls are taken, and then the reels may stop.
class Kestavar_Round2_SpinCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnTakeScrollComplete();
    void OnShowLockWildComplete();

private:
    bool waitingForScrolls_ = false;
};

}  // namespace Korvane::Slot::Kestavar
