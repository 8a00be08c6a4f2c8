#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Glimmerak/FeatureProxy.h"
#include "slot/games/Glimmerak/LockWildViewMediator.h"

#include <memory>
#include <string>

namespace Korvane::Slot::Glimmerak {

// Reads the free round's wild record into the model once the round's data are loaded. A record
// that is missing or does not fit the screen is logged and taken as no wilds, so the round plays on.
class WinParse_ExtendInfoCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    // Works when the data arrive, not when its state runs it.
    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

// Shows the wins through locked cells and through the first reel's locking symbol with the wild's
// id, and arms the third reel's slow motion when it is locked whole.
class GlimmerakWinLineParseCmd : public ICommand {
public:
    static constexpr int32_t SLOW_MOTION_REEL = 2;

    std::shared_ptr<WinProxy> winProxy;          // injected
    std::shared_ptr<SpinProxy> spinProxy;        // injected
    std::shared_ptr<ReelProxy> reelProxy;        // injected
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnFeatureDataComplete();
};

// The free music steps up with the locked wilds: from 8 the second piece, from 12 the third. Lazy,
// so no state waits for it; kept on the bus for the whole free game by its scene setting.
class GlimmerakFreeBGMParseCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SoundService> soundService;    // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::string curPlayBGM;                        // the music last chosen

    void Setup() override;
    void Execute(engine::Behaviour*) override { isLazy = true; }
    void OnFeatureDataComplete();
    void OnNewLockWildShow();
    void CheckBGM(int32_t lockedWilds);
    // The music for that many locked wilds.
    static const char* MusicFor(int32_t lockedWilds);
};

// While the reels spin: the locked wilds move first, and only then may the reels stop.
class SpinLockWildCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;              // injected
    std::shared_ptr<LockWildViewMediator> lockWildMediator;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnShiftComplete();

private:
    void LetReelsStop();
};

// After the scatter: the first reel's new wilds play their lock.
class AfterScatterLockWildCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;              // injected
    std::shared_ptr<LockWildViewMediator> lockWildMediator;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnNewLockWildComplete() { SetisJobComplete(true); }
};

// The free game's end: the model forgets its wilds and every overlay cell hides.
class GlimmerakFreeCompleteFlowCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;              // injected
    std::shared_ptr<LockWildViewMediator> lockWildMediator;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Glimmerak
