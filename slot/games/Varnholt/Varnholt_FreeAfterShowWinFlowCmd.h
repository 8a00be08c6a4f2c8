#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Varnholt/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Varnholt {

// The free scene's AfterShowWin: after the swapped screen's wins the round goes back to
// RollComplete to swap back; otherwise the next round, or the end after the last.
class Varnholt_FreeAfterShowWinFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Varnholt
