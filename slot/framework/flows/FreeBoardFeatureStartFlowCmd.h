#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot {

// The Free scene's FeatureStart: opens the start board and waits for the player's tap that
// closes it; a replay taps for the player.
class FreeBoardFeatureStartFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxt;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnWaitClickBoardShow();
    void OnClickScreen();
};

}  // namespace Korvane::Slot
