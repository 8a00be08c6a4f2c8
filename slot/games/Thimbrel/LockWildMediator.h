#pragma once

#include "slot/framework/cellreels/CellLockWildMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/games/Thimbrel/FeatureProxy.h"
#include "slot/games/Thimbrel/LockWildView.h"

#include <memory>

namespace Korvane::Slot::Thimbrel {

// Shows an overlay wild once the reels have stopped with the wild on a locked cell, and keeps
// every shown lock for the rest of the free game.
class LockWildMediator : public CellLockWildMediator {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void OnDataSetup();
    void AfterWinSymbolShow();
    void OnFreeGameComplete();
};

}  // namespace Korvane::Slot::Thimbrel
