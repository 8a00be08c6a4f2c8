#pragma once

#include "slot/framework/win/WinScatterParserCmd.h"

namespace Korvane::Slot {

// The base scatter parse of a game with the feature: a respin trigger changes no scene here, the
// feature is entered from the trigger check after the wins.
class WinScatterAndLinkParserCmd : public WinScatterParserCmd {
public:
    void TriggerRespin(const WinInfo& win) override;
};

}  // namespace Korvane::Slot
