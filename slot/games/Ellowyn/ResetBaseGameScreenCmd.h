#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// Where the base game resumes after the free game: the base round's final screen on the reels,
// and only its scatter win, with the whole free game's total.
class ResetBaseGameScreenCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<ScrollingProxy> scrollingProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Ellowyn
