/*
 * Decides which winning cells show as the wild: the record must lock the cell, and a mark from an
 * earlier reel stop must be there.
 */
#include "slot/games/Thimbrel/WinParse_ExtendInfoCmd.h"

#include "slot/framework/models/RoundParseFields.h"

namespace Korvane::Slot::Thimbrel {

bool WinParse_ExtendInfoCmd::ShowsAsWild(const FeatureExtendInfoForFreeGameResult& record, int32_t x, int32_t y) const {
    return record.Locked(x, y) && featureProxy->IsNowWW(x, y);
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::WinParse_ExtendInfoCmd, "Korvane.Slot.Thimbrel.WinParse_ExtendInfoCmd") {
    Korvane::Slot::RoundParseFields::Describe(type);
}
