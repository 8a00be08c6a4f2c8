#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/ui/KeptViewMediator.h"
#include "slot/games/Thimbrel/FeatureProxy.h"
#include "slot/games/Thimbrel/WWFXView.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Thimbrel {

// Starts the lock effect on every cell that shows the wild locked once the reels have stopped.
class WWFXViewMediator : public KeptViewMediator<IMediator, WWFXView> {
public:
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void OnReelSymbolSetup();
    void OnDataSetup();
    // The end of a lock effect: remembered for its round, then told.
    void LockBroadcast();
    void SetLockRound();
    void OnFreeGameComplete();
    // A free game left in play comes back with the effects of its earlier locks shown.
    void OnFreeGameResume();

private:
    int32_t RoundNumber() const;
};

}  // namespace Korvane::Slot::Thimbrel
