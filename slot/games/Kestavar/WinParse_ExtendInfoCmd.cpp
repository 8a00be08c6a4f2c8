/*
 * Hands the round's record to the feature model. A missing record becomes one with a zero for each
 * cell of screenSymbol, so the model is given a grid either way.
 */
#include "slot/games/Kestavar/WinParse_ExtendInfoCmd.h"

#include "slot/framework/models/RoundParseFields.h"

namespace Korvane::Slot::Kestavar {

void WinParse_ExtendInfoCmd::Take(FreeRecord record, bool) {
    if (!record) {
        record.emplace();
        for (const auto& reel : spinProxy->screenSymbol) record->kestavarPosition.emplace_back(reel.size(), 0);
    }
    featureProxy->SetCurrentRoundInfo(record);
}

}  // namespace Korvane::Slot::Kestavar

ENGINE_TYPE(Korvane::Slot::Kestavar::WinParse_ExtendInfoCmd, "Korvane.Slot.Kestavar.WinParse_ExtendInfoCmd") {
    Korvane::Slot::RoundParseFields::Describe(type);
}
