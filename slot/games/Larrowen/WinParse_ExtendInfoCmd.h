#pragma once

#include "slot/framework/models/FreeRoundParseCmd.h"
#include "slot/games/Larrowen/FeatureProxy.h"

namespace Korvane::Slot::Larrowen {

// Reads the free round's strip cut once the spin's data are in.
class WinParse_ExtendInfoCmd : public FreeRoundParseCmd<FeatureProxy> {
protected:
    void Take(FreeRecord record, bool) override { featureProxy->SetCurrentRoundInfo(record); }
};

}  // namespace Korvane::Slot::Larrowen
