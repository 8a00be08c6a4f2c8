/*
 * Declares the mediator between the sword wild view and the feature's data, with its message
 * handlers and the win sound it holds.
 */
#pragma once

#include "slot/framework/bases/IMediator.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/ui/LockWildMediator.h"
#include "slot/games/Brevanor/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Brevanor {

// A forward declaration is enough here and avoids a circle, since LockWildView.h includes this
// header; the .cpp includes the full class.
class LockWildView;

// Drives the sword wilds from the round's record, the reels and the win display.
class LockWildViewMediator : public LockWildMediator<LockWildView> {
public:
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
    std::shared_ptr<SoundService> soundService;  // injected
    // Kept from OnShowWin so that OnClearWin can stop the same sound; null after a stop.
    std::shared_ptr<SoundBehavior> fixWildSound;

    LockWildViewMediator();

    void OnSymbolSetup();
    void OnRequestShowLockWild();
    void OnRequestEmgShowLock();
    void OnShowWin();
    void OnClearWin();
    void OnSingleReelDamping();
    void OnShowAllWinComplete();
    void OnShowLockWildComplete();

private:
    void PlayFixWildSound();
    void StopFixWildSound();
    bool InLastStage() const;
};

}  // namespace Korvane::Slot::Brevanor
