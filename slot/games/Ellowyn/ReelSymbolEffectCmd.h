#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// ShowWin: at the end of the count-up the step's winning cells clear into the next screen.
class ReelSymbolEffectCmd : public ICommand {
public:
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected

    void Execute(engine::Behaviour*) override {}
    void OnScrollingEnd();
    void OnReelSymbolEffectCompleted() { SetisJobComplete(true); }
};

}  // namespace Korvane::Slot::Ellowyn
