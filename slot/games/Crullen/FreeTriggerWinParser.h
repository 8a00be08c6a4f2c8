#pragma once

#include "slot/games/Crullen/TriggerWinParser.h"

namespace Korvane::Slot::Crullen {

// The same in the free game: its own lines, and back in the base game the free game's win times
// the free game's multiplier.
class Crullen_FreeWinSpecialParserCmd : public Crullen_WinSpecialParserCmd {
protected:
    bool CreditOf(const Protocol::SpecialFeatureResult& result, int64_t& credit) const override;
    const std::vector<WinInfo>& Lines() const override { return featureProxy->freeGameScatterWinInfos; }
};

}  // namespace Korvane::Slot::Crullen
