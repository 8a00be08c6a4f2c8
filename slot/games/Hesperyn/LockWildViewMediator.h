#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/LockWildMediator.h"
#include "slot/games/Hesperyn/FeatureProxy.h"
#include "slot/games/Hesperyn/LockWildView.h"

#include <memory>

namespace Korvane::Slot::Hesperyn {

// Lays the bouts' lock wilds over the reels and slides each new one in.
class LockWildViewMediator : public LockWildMediator<LockWildView> {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected

    LockWildViewMediator();

    void OnReelReady();
    void OnFeatureDataSetup();
    void OnLockWildMove();
    void OnShowAllWin();
    void OnFreeComplete();
    void OnLockWildMoveComplete();
};

}  // namespace Korvane::Slot::Hesperyn
