#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Brevanor {

// In the free Prespin: once the round is read its wins show the wild on locked reels, and the
// state holds until the newly locked reels' wilds have shown; a round with none goes on at once.
class Brevanor_ShowLockWildCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnFeatureDataComplete();
    void OnShowLockWildComplete() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Brevanor
