/*
 * Moves each free round's record into the feature proxy, which works out the swap; the second
 * argument makes no difference here.
 */
#include "slot/games/Varnholt/WinParse_ExtendInfoCmd.h"

#include "slot/framework/models/RoundParseFields.h"

namespace Korvane::Slot::Varnholt {

void WinParse_ExtendInfoCmd::Take(FreeRecord record, bool) { featureProxy->SetRoundInfo(std::move(record)); }

}  // namespace Korvane::Slot::Varnholt

ENGINE_TYPE(Korvane::Slot::Varnholt::WinParse_ExtendInfoCmd, "Korvane.Slot.Varnholt.WinParse_ExtendInfoCmd") {
    Korvane::Slot::RoundParseFields::Describe(type);
}
