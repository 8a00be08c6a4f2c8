#pragma once

#include "slot/framework/cellreels/CellLockWildMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Thimbrel/FeatureProxy.h"
#include "slot/games/Thimbrel/LockWildView.h"

#include <memory>

namespace Korvane::Slot::Thimbrel {

// Shows an overlay wild once the reels have stopped with the wild on a locked cell, and keeps
// every shown lock for the rest of the free game.
class LockWildMediator : public CellLockWildMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void OnDataSetup();
    void AfterWinSymbolShow();
    void OnFreeGameComplete();
    // A free game left in play comes back with the overlays its earlier rounds locked.
    void OnFreeGameResume();
};

}  // namespace Korvane::Slot::Thimbrel
