#pragma once

#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/games/Kestavar/FeatureProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 1's prespin: the next free round set up and parsed, recorded for recovery unless its
// shots end round 1, shown against round 1's own total.
class Kestavar_FreePrespinFlowCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<FeatureProxy> featureProxy;      // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Kestavar
