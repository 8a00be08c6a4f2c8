#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Ferrowen {

// A free round's strip cut and reel locks as the server sends them in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    // lockColumn values per reel.
    static constexpr int32_t kOpen = 0;
    static constexpr int32_t kLocksNow = 1;
    static constexpr int32_t kLockedEarlier = 2;
    static constexpr int32_t kLocksBeforeRolling = 3;

    int64_t extendPlayerWin = 0;      // not read
    int32_t specialFeatureIndex = 0;  // not read
    int32_t reelLengthChangeNum = 0;  // symbols cut from the end of every free strip this round
    std::vector<int32_t> lockColumn;  // per reel, reel 0 first
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Ferrowen
