#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 2's Prespin: the recovery record says round 2; every figure on a winning cell is marked
// 2 in the grid, and its cell shows in the wins as the wild.
class KestavarRound2WinLineParseCmd : public ICommand {
public:
    std::shared_ptr<WinProxy> winProxy;            // injected
    std::shared_ptr<FeatureProxy> featureProxy;    // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnFeatureDataComplete();
};

}  // namespace Korvane::Slot::Kestavar
