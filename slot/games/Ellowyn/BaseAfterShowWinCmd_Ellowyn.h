#pragma once

#include "slot/framework/flows/BaseAfterShowWinCmd.h"
#include "slot/games/Ellowyn/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// Base AfterShowWin: a round with a chain, or the base game back from the free game with a win,
// takes its win into the credit; a replayed round ends as the framework's does.
class BaseAfterShowWinCmd_Ellowyn : public BaseAfterShowWinCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Ellowyn
