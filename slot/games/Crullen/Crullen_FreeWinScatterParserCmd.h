#pragma once

#include "slot/games/Crullen/Crullen_WinScatterParserCmd.h"

#include <vector>

namespace Korvane::Slot::Crullen {

// The free game's retrigger: its lines go to the free game's list.
class Crullen_FreeWinScatterParserCmd : public Crullen_WinScatterParserCmd {
protected:
    void StoreLines(std::vector<WinInfo> lines) override { featureProxy->freeGameScatterWinInfos = std::move(lines); }
};

}  // namespace Korvane::Slot::Crullen
