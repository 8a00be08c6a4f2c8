#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/games/Ombrettu/FeatureProxy.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane {
class SoundService;
}  // namespace Korvane

namespace Korvane::Slot {
class BalanceProxy;
class GameStateProxy;
class LuckyWinProxy;
class RecoveryProxy;
class ReelProxy;
class ScrollingProxy;
class SlotAgentProxy;
class SpinProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Ombrettu {

// The respin board's start: the hidden cells above and below the window go, the reels show the
// base screen.
class RespinFeatureInitCmd_Ombrettu : public ICommand {
public:
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected

    void Execute(engine::Behaviour* host) override;
};

// The hidden cells above and below the window show again as the respin board goes.
class RespinShowDampingSymbolCmd_Ombrettu : public ICommand {
public:
    std::shared_ptr<ReelProxy> reelProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

// Shows the hidden cells above and below the window (or hides them), reel by reel.
void ToggleDampingCells(ReelProxy& reels, bool visible);

// The figure, the wild's expansion and the pots' cover before the respin stops.
class RespinPreSpinCmd_Ombrettu : public ICommand {
public:
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnPotCoverComplete();
};

// The pots open and the mysteries change.
class RespinAfterScatter_Ombrettu : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnShowPotOpenComplete();
};

// Shows every win of the respin, then hands the respin's screen and the whole win back to the base.
class Respin_ShowAllWinCmd_Ombrettu : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;                // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;      // injected
    std::shared_ptr<Slot::LuckyWinProxy> LuckyWinProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;          // injected
    std::shared_ptr<ReelProxy> reelProxy;                // injected
    std::shared_ptr<WinProxy> winProxy;                  // injected
    std::shared_ptr<ScrollingProxy> scrollingProxy;      // injected

    void Execute(engine::Behaviour* host) override;
    void OnShowAllWinComplete();
};

// The win field: the base win alone before a respin, the running total in the Free scene.
class RespinWinBalanceCmd_Ombrettu : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;
};

// A recorded spin being replayed: the feature kind from the record and the base screen.
class Init_Recovery_Ombrettu : public ICommand {
public:
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected

    void Execute(engine::Behaviour*) override {}
    void OnRecoveryDataSetup();
};

// The feature's music when none plays, the kind kept in the recovery record, and the base screen's
// mysteries as the change symbol.
class PreSpin_Recovery_Ombrettu : public ICommand {
public:
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<SoundService> soundService;    // injected
    std::string FreeGameBGM01_Sound;
    std::string FreeGameBGM02_Sound;
    std::string RespinBGM_Sound;

    // The music a feature of `kind` starts.
    std::string MusicFor(int32_t kind) const;
    void Execute(engine::Behaviour* host) override;
};

// A free round's own feature before its wins are shown.
class FreeGame_AfterScatter_Ombrettu : public ICommand {
public:
    void Execute(engine::Behaviour* host) override;
    void OnFeatureComplete();
};

}  // namespace Korvane::Slot::Ombrettu
