#pragma once

#include "engine/loop/Coroutine.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Zellarine/FeatureProxy.h"
#include "slot/games/Zellarine/HobrevinLockWildView.h"

#include <memory>

namespace Korvane::Slot::Zellarine {

// Drives the overlay from the reels, the round's lock grid, the falls and the win display.
class LockWildViewMediator : public KeptViewMediator<IMediator, HobrevinLockWildView> {
public:
    // The falls start this long after they are asked for, in real time.
    static constexpr float FALL_DELAY = 0.5f;

    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected

    void OnReelSymbolSetup();
    void SetLockWildLayer();
    void OnReelCanStop();
    void OnSingleReelStop();
    void CheckFallingLockedWildSymbol();
    void OnWinSymbolShow();
    void OnClearWin();
    void ShakeCamera();
    void FinishFallingSymbol();
    void ResetView();
};

}  // namespace Korvane::Slot::Zellarine
