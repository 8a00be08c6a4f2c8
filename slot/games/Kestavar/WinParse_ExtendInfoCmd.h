#pragma once

#include "slot/framework/models/FreeRoundParseCmd.h"
#include "slot/games/Kestavar/FeatureEvent.h"
#include "slot/games/Kestavar/FeatureProxy.h"

namespace Korvane::Slot::Kestavar {

// Reads the round set up into the feature model once the spin's data are in; a round whose record
// does not read shows no figures, on a grid of the screen's shape.
class WinParse_ExtendInfoCmd : public FreeRoundParseCmd<FeatureProxy, FeatureEvent::ON_FEATURE_DATA_COMPLETE> {
protected:
    void Take(FreeRecord record, bool inReply) override;
};

}  // namespace Korvane::Slot::Kestavar
