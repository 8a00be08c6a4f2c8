#pragma once

#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class RecoveryProxy;
class SlotAgentProxy;

// The free FeatureStart of a game with the feature: the start board only when the free game comes
// from the base game; after the feature it goes on at once.
class FreeBoardFeatureStartFlowCmd_Link : public ICommand {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxt;  // injected

    void Execute(engine::Behaviour* host) override;
    void OnWaitClickBoardShow();
    void OnClickScreen();
};

}  // namespace Korvane::Slot
