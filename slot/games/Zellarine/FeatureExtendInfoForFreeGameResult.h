#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Zellarine {

// A free round's locked wilds as the server sends them in the round's extend info. The grid is
// [reel][row], rows from the top; per cell 0 none, 1 locked by this round's shot, 2 locked
// earlier, -1 given when the free game started.
struct FeatureExtendInfoForFreeGameResult {
    using LockGrid = std::vector<std::vector<int32_t>>;

    int64_t extendPlayerWin = 0;
    LockGrid lockWildPosition;
    bool isTriggerC2 = false;  // the archer on the fifth reel shoots in this round
    int32_t specialFeatureInitLockWildNum = 0;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Zellarine
