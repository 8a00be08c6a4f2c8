#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// ShowWin: counts the step's win up, then picks the next step, the scatters, the next round or the end.
class ShowWinAndCheckRoundFlowCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<SoundService> soundService;      // injected
    std::shared_ptr<WinScrollingSetting> freeWinScrollingSetting;

    void Execute(engine::Behaviour* host) override;
    void CheckGameFlow();
    void OnChangeRoundInfoToNextLevelComplete();

private:
    void CheckFreeRoundFlow();
};

}  // namespace Korvane::Slot::Ellowyn
