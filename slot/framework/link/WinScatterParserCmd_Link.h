#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/win/WinScatterParserCmd.h"

namespace Korvane::Slot {

// The free scatter parse of a game with the feature: only free-game triggers count, and a
// retrigger keeps the curtain from hiding early.
class WinScatterParserCmd_Link : public WinScatterParserCmd {
public:
    void Execute(engine::Behaviour* host) override;
    void TriggerFreeGame(const WinInfo& win) override;
};

}  // namespace Korvane::Slot
