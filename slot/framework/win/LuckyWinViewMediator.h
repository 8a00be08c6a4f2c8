#pragma once

#include "engine/object/Ref.h"
#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/win/LuckyWinProxy.h"

#include <memory>

namespace Korvane::Slot {

class LuckyWinView;

// Plays the near-win plan as the reels stop: the speed-up effect over the reel that may stop
// now, and the masks over the stopped reels.
class LuckyWinViewMediator : public IMediator {
public:
    std::shared_ptr<LuckyWinProxy> luckyWinProxy;     // injected
    std::shared_ptr<ReelProxy> reelProxy;             // injected
    std::shared_ptr<IReelDataSource> reelDataSource;  // injected: the maximum-trigger flag
    engine::Ref<LuckyWinView> view;
    bool isEmgStop = false;  // from the first emergency-stopped reel to the all-stop

    void Register(IView* view) override;
    void Deregister(IView* view) override;

    void MaskInit();
    void OnSymbolPosInit();
    void OnSingleReelStart();
    void OnSingleReelDamping();
    void OnSingleReelStop();
    void OnAllReelStop();

private:
    // Another command asked reel 2 to slow down outside a maximum-trigger round.
    bool ThirdReelSlowed() const;
    bool EmergencyStopping() const;
};

}  // namespace Korvane::Slot
