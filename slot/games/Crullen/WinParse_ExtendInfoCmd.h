#pragma once

#include "slot/framework/models/FreeRoundParseCmd.h"
#include "slot/games/Crullen/FeatureEvent.h"
#include "slot/games/Crullen/FeatureProxy.h"

namespace Korvane::Slot::Crullen {

// Reads the free round's record and the next one's, whose multiplier shows before it is
// played, once the spin's data are in.
class WinParse_ExtendInfoCmd : public FreeRoundParseCmd<FeatureProxy, FeatureEvent::ON_FEATURE_DATA_COMPLETE> {
protected:
    void Take(FreeRecord record, bool inReply) override;
};

}  // namespace Korvane::Slot::Crullen
