#pragma once

#include "slot/framework/win/WinScatterParserCmd.h"

namespace Korvane::Slot::Pimmarel {

// The scatter parse: the respin triggers and the free-game triggers both lead into the free
// scene; a wild among a trigger's cells shows as the wild scatter.
class WinScatterParserCmd_Pimmarel : public WinScatterParserCmd {
public:
    void Execute(engine::Behaviour* host) override;
    WinInfo ParseScatterWinInfo(const Protocol::SpecialFeatureResult& result) override;
};

}  // namespace Korvane::Slot::Pimmarel
