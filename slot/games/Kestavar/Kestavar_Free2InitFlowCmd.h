#pragma once

#include "slot/framework/flows/FreeInitFlowCmd.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 2's Init: its spins counted from the rounds of the reply after round 1's, the strips of
// the reply's last free round.
class Kestavar_Free2InitFlowCmd : public FreeInitFlowCmd {
public:
    std::shared_ptr<FeatureProxy> featureProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Kestavar
