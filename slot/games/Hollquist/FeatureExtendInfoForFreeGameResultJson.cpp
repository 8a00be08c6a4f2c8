/*
 * Reads the lock grid with bounds checks and maps it from JSON; missing or short columns count as
 * not locked.
 */
#include "slot/games/Hollquist/FeatureExtendInfoForFreeGameResult.h"

#include "net/DataStruct/RecordMapping.h"

namespace Korvane::Slot::Hollquist {

int32_t FeatureExtendInfoForFreeGameResult::Value(int32_t x, int32_t y) const {
    // Negatives are refused before the casts, which would turn them into huge indexes.
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= lockWildPosition.size()) return kNotLocked;
    const std::vector<int32_t>& column = lockWildPosition[static_cast<size_t>(x)];
    return static_cast<size_t>(y) < column.size() ? column[static_cast<size_t>(y)] : kNotLocked;
}

LOBBY_RECORD(FeatureExtendInfoForFreeGameResult, lockWildPosition)

}  // namespace Korvane::Slot::Hollquist
