#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Hollquist/FeatureProxy.h"
#include "slot/games/Hollquist/LockWildView.h"

#include <memory>

namespace Korvane::Slot::Hollquist {

// Shows the overlay wilds of a spin's cells locked earlier as soon as its grid is read.
class LockWildMediator : public KeptViewMediator<IMediator, LockWildView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<WinProxy> winProxy;          // injected

    void OnReelSymbolSetup();
    void OnDataSetup();
    // The overlay steps aside while the win display animates its cell's symbol.
    void OnWinSymbolShow();
    void OnFreeGameComplete();
};

}  // namespace Korvane::Slot::Hollquist
