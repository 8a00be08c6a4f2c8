#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/protocol/ResponseRecords.h"

#include <memory>

namespace Korvane::Slot {

class BalanceProxy;
class InitProxy;
class SlotAgentProxy;

// Turns the init reply into the balance model's bet and line or way options. It stays subscribed
// for the life of the game, so every init reply sets them again.
class LvInfoParserCmd : public ICommand {
public:
    static constexpr const char* ON_INIT_DATA_SETUP = "InitProxyEvent.ON_INIT_DATA_SETUP";

    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<InitProxy> initProxy;            // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected

    // Completes nothing itself: the state does not wait for it.
    void Execute(engine::Behaviour* host) override;
    // The server's valid bet levels at level 1, then its line or way options.
    void SetOptions(const Protocol::InitResponseEntity& entity);
    // The init model has stored a reply: its options go to the balance model.
    void OnLevelChange();
};

}  // namespace Korvane::Slot
