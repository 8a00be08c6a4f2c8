#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Hesperyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Hesperyn {

// At the first spin of bouts 2 and 3, waits while the bout's new lock wild slides in.
class LockWildMoveCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void Execute(engine::Behaviour* host) override;
    void OnLockWildMoveComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Hesperyn
