#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot {

class GameStateProxy;
class LinkProxy;
class RecoveryProxy;
class SlotAgentProxy;
class SpinProxy;

// The Link scene's Prespin: announces the round of the record in view (its stops, one per cell)
// without asking the server, and marks the feature as playing for the lobby and the recovery.
class LinkPrespinFlowCmd : public ICommand {
public:
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected

    void Execute(engine::Behaviour* host) override;

private:
    // False when the record has no such round.
    bool SetLinkSpinData();
};

}  // namespace Korvane::Slot
