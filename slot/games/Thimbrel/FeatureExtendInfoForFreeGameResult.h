#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Thimbrel {

// A free spin's locked cells as the server sends them in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    std::vector<std::vector<bool>> lockWildPosition;  // [column][row]: true where locked

    // False off the grid.
    bool Locked(int32_t x, int32_t y) const;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Thimbrel
