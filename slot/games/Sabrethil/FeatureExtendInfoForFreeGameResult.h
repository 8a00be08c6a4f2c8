#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Sabrethil {

// A spin's extend info, base or free: the reels' directions of a free spin.
struct FeatureExtendInfoForFreeGameResult {
    static constexpr int32_t kNormal = 1;  // any other direction runs the reel reversed

    int64_t roundMultiper = 0;           // not read
    int32_t extendPlayerWin = 0;         // not read
    int32_t specialFeatureIndex = 0;     // not read
    std::vector<int32_t> reelDirection;  // per reel, reel 0 first

    bool IsReversed(size_t reel) const { return reel < reelDirection.size() && reelDirection[reel] != kNormal; }
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Sabrethil
