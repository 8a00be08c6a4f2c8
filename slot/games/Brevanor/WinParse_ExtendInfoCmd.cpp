/*
 * Moves each parsed free-round record into the feature model, whether or not it came in the reply,
 * and describes its type through RoundParseFields.
 */
#include "slot/games/Brevanor/WinParse_ExtendInfoCmd.h"

#include "slot/framework/models/RoundParseFields.h"

namespace Korvane::Slot::Brevanor {

void WinParse_ExtendInfoCmd::Take(FreeRecord record, bool) { featureProxy->SetRoundInfo(std::move(record)); }

}  // namespace Korvane::Slot::Brevanor

ENGINE_TYPE(Korvane::Slot::Brevanor::WinParse_ExtendInfoCmd, "Korvane.Slot.Brevanor.WinParse_ExtendInfoCmd") {
    Korvane::Slot::RoundParseFields::Describe(type);
}
