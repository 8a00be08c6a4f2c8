#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Ilvanta/FeatureProxy.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Korvane::Slot::Ilvanta {

class ExpandingLockWildView;

// Drives the expanding wilds from the reels, the round's locks and the win display.
class ExpandingLockWildViewMediator : public KeptViewMediator<IMediator, ExpandingLockWildView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected
    std::shared_ptr<WinProxy> winProxy;          // injected
    std::vector<int32_t> wildAppearCounter;      // wilds in a row coming into view, per reel
    int32_t wildID = 0;

    void OnReelSymbolSetup();
    void OnSpinStart();
    void OnReelCanStop();
    void OnSingleReelStop();
    void OnSymbolAppear();
    void PlayNewLockWild();
    void OnPlayShowWin();
    void OnClearWin();
    void OnShowWinInfo();
    void ResetView();

protected:
    void AfterRegister() override;

private:
    int32_t Reels() const;
    void OnNewLockWildComplete();
};

}  // namespace Korvane::Slot::Ilvanta
