#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Glimmerak/FeatureProxy.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Glimmerak {

class LockWildView;

// Drives the locked-wild overlay from the reels, the round's moves and locks, and the win display.
class LockWildViewMediator : public KeptViewMediator<IMediator, LockWildView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected

    void OnReelSymbolSetup();
    void OnReelCanStop();
    void OnSingleReelStop();
    void OnWinSymbolShow();
    void OnClearWin();
    // Each returns false when nothing plays, so the caller must not wait for its end notice.
    bool PlayNewLockWild();
    bool DoShiftWild();
    void OnGlimmerakShowComplete();
    void OnGlimmerakShiftComplete();
    void RequestChangeSymbol(engine::Vector2 pos, int32_t symbolID);
    void RequestChangeAllSymbol();
    void ResetView();
    void Show();
    void Hide();
};

}  // namespace Korvane::Slot::Glimmerak
