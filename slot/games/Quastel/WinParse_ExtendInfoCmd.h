#pragma once

#include "slot/framework/models/FreeRoundParseCmd.h"
#include "slot/games/Quastel/FeatureProxy.h"

namespace Korvane::Slot::Quastel {

// Reads the free spin's record once the spin's data are in, and turns the M symbols its
// earlier doors made gold on the strips.
class WinParse_ExtendInfoCmd : public FreeRoundParseCmd<FeatureProxy> {
protected:
    void Take(FreeRecord record, bool inReply) override;
};

}  // namespace Korvane::Slot::Quastel
