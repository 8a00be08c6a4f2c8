#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Zellarine/FeatureProxy.h"
#include "slot/games/Zellarine/HobrevinLockWildView.h"

#include <memory>

namespace Korvane::Slot::Zellarine {

// Drives the overlay from the reels, the round's lock grid, the falls and the win display.
class LockWildViewMediator : public IMediator {
public:
    // The falls start this long after they are asked for, in real time.
    static constexpr float FALL_DELAY = 0.5f;

    engine::Ref<HobrevinLockWildView> view;
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected

    void Register(IView* view) override;
    void Deregister(IView* view) override;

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
