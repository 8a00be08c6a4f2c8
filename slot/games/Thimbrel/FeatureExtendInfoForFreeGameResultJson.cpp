/*
 * Answers whether a cell is locked and maps the record's one field for JSON. Each column is
 * checked against its own length, so short or missing columns read as unlocked.
 */
#include "slot/games/Thimbrel/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Thimbrel {

bool FeatureExtendInfoForFreeGameResult::Locked(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= lockWildPosition.size()) return false;
    const std::vector<bool>& column = lockWildPosition[static_cast<size_t>(x)];
    return static_cast<size_t>(y) < column.size() && column[static_cast<size_t>(y)];
}

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, lockWildPosition)

}  // namespace Korvane::Slot::Thimbrel
