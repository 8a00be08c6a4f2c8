#pragma once

#include "slot/framework/models/FreeRoundParseCmd.h"
#include "slot/games/Sarvelle/FeatureProxy.h"

namespace Korvane::Slot::Sarvelle {

// Reads the round's special feature and strip cut once the spin's data are in.
class WinParse_ExtendInfoCmd : public FreeRoundParseCmd<FeatureProxy> {
protected:
    void Take(FreeRecord record, bool inReply) override;
};

}  // namespace Korvane::Slot::Sarvelle
