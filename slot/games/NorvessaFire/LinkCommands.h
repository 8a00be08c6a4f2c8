#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/link/BaseCheckTriggerLinkCmd.h"
#include "slot/framework/link/LinkCheckLockSymbolCmd.h"
#include "slot/framework/link/LinkCollectPointCmd.h"
#include "slot/framework/link/LinkTransitionCmd.h"
#include "slot/framework/link/WinBalanceCmd_Link.h"

#include <memory>

namespace Korvane::Slot {
class GameStateProxy;
}

// The feature's commands with the game's own lock grid, fire wave and collect view.
namespace Korvane::Slot::Norvessa_Fire {

class FeatureProxy;

// Ends a base or free spin; a spin with the feature shows its first locks on the game's grid and
// changes to the Link scene.
class CheckTriggerLinkCmd : public BaseCheckTriggerLinkCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

protected:
    const char* FirstLockRequest() const override;
    const char* ParseLockRequest() const override;
    void BeforeFeatureStart() override;
};

// After a link round's cells stop: the fire waves of its new C3 cells play instead of the lock
// effect; the one-short effects go with the counter, and a full grid ends the round at once.
class LinkCheckLockSymbolCmd_200043 : public LinkCheckLockSymbolCmd {
public:
    void LockSymbolDone() { OnLockEffectComplete(); }
    void CollectBoardShown() { OnShowCollectBoardComplete(); }

protected:
    const char* LockEffectRequest() const override;
    const char* LockEffectDone() const override;
    void OnLockEffectComplete() override;
};

// The feature's end with the game's collect view.
class LinkCollectPointCmd : public Slot::LinkCollectPointCmd {
public:
    void ShowGrandWinComplete() { OnShowGrandWinComplete(); }
    void OnCollectPointComplete() { OnLinkCollectComplete(); }
    void OnShowLinkBoardComplete() { OnCompleteBoardComplete(); }

protected:
    const char* CollectRequest() const override;
};

// A link round's AfterShowWin always leads to Idle; the scene's states reach FeatureComplete.
class LinkAfterShowWinFlowCmd_200043 : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

class LinkTransitionCmd_200043 : public LinkTransitionCmd {
protected:
    const char* ResetRequest() const override;
};

class LinkWinBalanceCmd : public WinBalanceCmd_Link {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected
};

// Shows the multiplier badges of the spin's multiplier wilds; none on the way back from the feature.
class FeatureShowWildCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnShown() { SetisJobComplete(true); }
};

class FeatureResetWildCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnHidden() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Norvessa_Fire
