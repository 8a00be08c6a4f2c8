#pragma once

#include "slot/framework/models/FreeRoundParseCmd.h"
#include "slot/games/Brevanor/FeatureEvent.h"
#include "slot/games/Brevanor/FeatureProxy.h"

namespace Korvane::Slot::Brevanor {

// Reads the free round's record into the feature model once the spin's data are in.
class WinParse_ExtendInfoCmd : public FreeRoundParseCmd<FeatureProxy, FeatureEvent::ON_FEATURE_DATA_COMPLETE> {
protected:
    void Take(FreeRecord record, bool inReply) override;
};

}  // namespace Korvane::Slot::Brevanor
