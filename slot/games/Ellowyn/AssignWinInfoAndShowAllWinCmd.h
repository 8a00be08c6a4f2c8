#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// ShowAllWin: step r's wins on its screen, counted with the run-time tables the step's tier dresses.
class AssignWinInfoAndShowAllWinCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;                    // injected
    std::shared_ptr<SpinProxy> spinProxy;                          // injected
    std::shared_ptr<BalanceProxy> balanceProxy;                    // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;                // injected
    std::shared_ptr<ScrollingProxy> scrollingProxy;                // injected
    std::shared_ptr<WinScrollingSetting> noWinEffectSetting;       // the base chain's count-up table
    std::shared_ptr<WinScrollingSetting> freeWinScrollingSetting;  // the free chain's

    void Execute(engine::Behaviour* host) override;
    void OnShowAllWinComplete();
    // The free game's last round has shown its whole chain and no stage follows.
    bool isBackingToBaseGame() const;
    bool hasInsteadRound() const { return featureProxy->allReplaceTimes > 0; }

private:
    void MakeRuntimeTables();
};

}  // namespace Korvane::Slot::Ellowyn
