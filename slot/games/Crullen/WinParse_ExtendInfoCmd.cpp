/*
 * Stores a free round's record as the current one and the following round's, found in the same
 * reply, as the next.
 */
#include "slot/games/Crullen/WinParse_ExtendInfoCmd.h"

#include "slot/framework/models/RoundParseFields.h"

namespace Korvane::Slot::Crullen {

void WinParse_ExtendInfoCmd::Take(FreeRecord record, bool) {
    featureProxy->SetCurrentRoundInfo(std::move(record));
    const std::vector<FreeRecord>& records = featureProxy->FreeRoundRecords(spinProxy->entity);
    // Widened before adding, so the largest index can't overflow; after the last round an empty
    // record is stored.
    const int64_t next = int64_t{spinProxy->freeResultIndex()} + 1;
    featureProxy->SetNextRoundInfo(
        next >= 0 && next < static_cast<int64_t>(records.size()) ? records[static_cast<size_t>(next)] : FreeRecord());
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::WinParse_ExtendInfoCmd, "Korvane.Slot.Crullen.WinParse_ExtendInfoCmd") {
    Korvane::Slot::RoundParseFields::Describe(type);
}
