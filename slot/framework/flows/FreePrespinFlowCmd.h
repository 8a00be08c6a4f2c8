#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// The Free scene's Prespin: the free game asks the server nothing; the spin model steps to the
// next round stored in the reply, and the recovery record notes it. A reply that holds no
// further round ends the free game with an error instead of replaying its last round forever.
class FreePrespinFlowCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
