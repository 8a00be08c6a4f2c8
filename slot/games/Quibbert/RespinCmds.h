#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tween.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/flows/BaseAfterShowWinCmd.h"
#include "slot/framework/flows/BaseInitFlowCmd.h"
#include "slot/games/Quibbert/FeatureProxy.h"

#include <memory>
#include <optional>

namespace Korvane {
class SoundService;
}  // namespace Korvane

namespace Korvane::Slot {
class AutoPlayProxy;
class BalanceProxy;
class GameStateProxy;
class ReelProxy;
class SpinProxy;
class WinProxy;
}  // namespace Korvane::Slot

namespace Korvane::Slot::Quibbert {

// The base init flow on three reels of three rows: without a last result every reel stops at 0.
class BaseInitFlow_Quibbert : public BaseInitFlowCmd {
public:
    int32_t Reel_X = 3;
    int32_t Reel_Y = 3;

protected:
    std::vector<int32_t> FirstStripPos() const override;
};

// The win meter through a series: the base spin's own win before it, the running total during
// it, the reply's whole win after it.
class RespinWinBalanceCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;

private:
    bool SpinHasRespin() const;
};

// Asks for the full-win presentation when the spin has one.
class CheckFullWinSymbolCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnFullWinDone();
};

// Shows the wins, counts them up unless a series is about to start, then goes to AfterShowWin.
class RespinShowWinCmd : public ICommand {
public:
    static constexpr float WIN_BEFORE_SERIES_SECONDS = 2.0f;

    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour*) override {}
    void Sleep() override;
    void OnFullWinDone();
    void OnScrollingEnd();

private:
    void Finish();
    std::optional<engine::Tween> wait_;
};

// Base AfterShowWin: the first lock and the Free scene when a series starts, else the framework's
// end of the spin.
class CheckTriggerRespinCmd : public BaseAfterShowWinCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;          // injected
    std::shared_ptr<ReelProxy> reelProxy;          // injected
    std::shared_ptr<AutoPlayProxy> autoPlayProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnFirstLockCompleted();
};

// A respin round's new locks and the counter.
class CheckLockSymbolCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnLockSymbolComplete();
};

// The next round, or the series' end.
class CheckRespinComplete : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;
};

// The series' end: its final screen and whole win go back to the base result, and the Base scene.
class RespinCompleteCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<SoundService> soundService;      // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Quibbert
