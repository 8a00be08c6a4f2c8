#pragma once

#include "slot/framework/models/FreeRoundParseCmd.h"
#include "slot/games/Varnholt/FeatureEvent.h"
#include "slot/games/Varnholt/FeatureProxy.h"

namespace Korvane::Slot::Varnholt {

// Reads the free round's reel swap once the spin's data are in.
class WinParse_ExtendInfoCmd : public FreeRoundParseCmd<FeatureProxy, FeatureEvent::ON_FEATURE_DATA_COMPLETE> {
protected:
    void Take(FreeRecord record, bool inReply) override;
};

}  // namespace Korvane::Slot::Varnholt
