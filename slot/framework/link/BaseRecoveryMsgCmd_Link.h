#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/models/RecoveryInfo.h"

#include <memory>

namespace Korvane::Slot {

class BalanceProxy;
class InitProxy;
class LinkProxy;
class RecoveryProxy;
class SlotAgentProxy;
class SpinProxy;

// In the base state the spin reply arrives in: a spin that won a Grand or a Major names it in the
// message the lobby shows when the spin was interrupted; any other spin keeps the framework's.
class BaseRecoveryMsgCmd_Link : public ICommand {
public:
    std::shared_ptr<RecoveryProxy> recoveryProxy;    // injected
    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<LinkProxy> linkProxy;            // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    RecoveryInfo recoveryInfo;                       // the message built

    void Execute(engine::Behaviour*) override {}
    void OnSpinDataSetup();
};

}  // namespace Korvane::Slot
