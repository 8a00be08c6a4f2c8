#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/LuckyDrawProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/net/NetworkProxy.h"
#include "slot/framework/protocol/SpinResponseRecords.h"
#include "slot/framework/state/GameStateProxy.h"

#include <memory>
#include <optional>

namespace Korvane::Slot {

// Sends the player's pick as the operation of a spin request and puts the free game of the
// reply into the spin model; a recorded or replayed pick is restored without a request. The
// screen keeps the triggering round's base result. A pick that is none of the offered operations
// is never sent; a refused pick goes back to the pick with the credit as it was, and a reply that
// cannot be read ends the feature, so the screen never waits for a reply that cannot come.
class LuckyDrawPrespinFlowCmd : public ICommand {
public:
    std::shared_ptr<NetworkProxy> networkProxy;      // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<LuckyDrawProxy> luckyDrawProxy;  // injected
    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    std::optional<Protocol::BaseGameResult> tempBaseGameResult;

    void Execute(engine::Behaviour* host) override;
    void OnSpinResponse();
    void OnRequestFail();

private:
    engine::Coroutine Request();
    // False, with the reason logged, when no request went out.
    bool SendSpinRequest();
    bool RestoreReplay();
    void BackToPick(const std::string& why);
    // The server has played the pick but the game cannot show it: the feature ends.
    void LeaveFeature(const std::string& why);

    bool waiting_ = false;  // a pick request is out
    bool failed_ = false;
};

}  // namespace Korvane::Slot
