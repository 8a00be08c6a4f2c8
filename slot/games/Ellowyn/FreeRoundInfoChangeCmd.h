#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// Free ShowWin: on a stage's last round with rounds collected the round display moves to the next
// stage, once the round's last clearing or scatter flight has ended.
class FreeRoundInfoChangeCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnCheckRoundFlowCompleted();
    void OnScatterShowCompleted() { RequestStageChange(); }
    void OnReelSymbolEffectCompleted();
    void OnChangeRoundInfoToNextLevelCompleted() { SetisJobComplete(true); }

private:
    void RequestStageChange();
};

}  // namespace Korvane::Slot::Ellowyn
