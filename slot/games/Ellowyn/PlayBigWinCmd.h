#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// Base ShowWin: once the chain's last clearing has played, the round's total as a big win when its tier has one.
class PlayBigWinCmd : public ICommand {
public:
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<ScrollingProxy> scrollingProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<WinScrollingSetting> noWinEffectSetting;
    bool isPlayBigWinTriggered = false;

    void Execute(engine::Behaviour* host) override;
    void OnShowBigWin();
    void OnScrollingEnd();
};

}  // namespace Korvane::Slot::Ellowyn
