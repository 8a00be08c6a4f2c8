#pragma once

#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>

namespace Korvane::Slot::Kestavar {

// Round 2's FeatureStart: the start board after a delay, then Idle once it is tapped (at once
// in a replay).
class Kestavar_Round2_FreeBoardFeatureStartFlowCmd : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    float StartBoardOpenDelay = 0;

    void Execute(engine::Behaviour* host) override;
    void OnWaitClickBoardShow();
    void OnClickScreen();
};

}  // namespace Korvane::Slot::Kestavar
