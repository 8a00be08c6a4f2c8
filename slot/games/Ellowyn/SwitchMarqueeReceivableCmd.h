#pragma once

#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/ICommand.h"

#include <memory>

namespace Korvane::Slot::Ellowyn {

// Turns the lobby's jackpot marquee off (`marqueeShutup`) or on again where it is placed.
class SwitchMarqueeReceivableCmd : public ICommand {
public:
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    bool marqueeShutup = false;

    void Execute(engine::Behaviour* host) override;
};

}  // namespace Korvane::Slot::Ellowyn
