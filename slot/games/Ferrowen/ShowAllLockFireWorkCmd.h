#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Ferrowen/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ferrowen {

// In the round the last open reel locks, the all-locked celebration follows its lock animation and the spin waits for
// it.
class ShowAllLockFireWorkCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnAllReelStop();
    void OnAllLockFireWorkComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Ferrowen
