#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/LuckyDrawProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// Opens the pick screen: a recorded or replayed pick goes straight to its request, a new one
// waits for the player. A new feature starts with no operation, so nothing of an earlier pick
// can go to the server again.
class LuckyDrawInitFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<LuckyDrawProxy> luckyDrawProxy;  // injected

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot
