#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Ilvanta {

// A free round's locks as the server sends them in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    int64_t extendPlayerWin = 0;
    // One per reel from the left: 0 free, 1 locks in this round and expands now, 2 expanded earlier.
    std::vector<int32_t> lockColumn;
    std::vector<int32_t> specialFeatureInitLockColumn;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Ilvanta
