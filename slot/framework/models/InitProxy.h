#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/protocol/ResponseRecords.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane::Slot {

class NetworkProxy;
class RecoveryProxy;
class SlotAgentProxy;
class SpinProxy;

// The game's settings from the slot server's init reply: strips, lines, pays, bets and the
// recorded rounds a replay plays.
class InitProxy : public IProxy {
public:
    std::optional<Protocol::InitResponseEntity> entity;  // none until the reply has arrived
    std::shared_ptr<NetworkProxy> networkProxy;          // injected
    std::shared_ptr<BalanceProxy> balanceProxy;          // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;      // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;        // injected
    std::shared_ptr<SpinProxy> spinProxy;                // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;      // injected
    std::string gameID;

    // Keeps the reply and applies it: denomination, the lobby's credit, the item effect, the
    // options the init notice's listeners set, then the recorded round or the stored bet.
    void SetData(Protocol::InitResponseEntity reply);
    // Without a recorded round to replay, the stored bet level; with one, the recorded reply goes
    // into the spin model and the machine is pointed at the scene the round was left in.
    void ProcessRecovery();
};

}  // namespace Korvane::Slot
