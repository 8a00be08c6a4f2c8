#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Thimbrel/FeatureProxy.h"
#include "slot/games/Thimbrel/LockWildView.h"

#include <memory>

namespace Korvane::Slot::Thimbrel {

// Shows an overlay wild once the reels have stopped with the wild on a locked cell, and keeps
// every shown lock for the rest of the free game.
class LockWildMediator : public KeptViewMediator<IMediator, LockWildView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected

    void OnReelSymbolSetup();
    void OnDataSetup();
    void OnWinSymbolShow();
    void AfterWinSymbolShow();
    void OnFreeGameComplete();
};

}  // namespace Korvane::Slot::Thimbrel
