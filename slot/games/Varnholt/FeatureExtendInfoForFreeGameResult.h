#pragma once

#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/protocol/SpinResponseRecords.h"

#include <cstdint>
#include <optional>

namespace Korvane::Slot::Varnholt {

// A free round's reel swap as the server sends it in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    static constexpr int32_t kNoSwap = -1;
    static constexpr int32_t kLastReel = 4;  // the reel the named one swaps with

    int32_t reelChangeIdx = kNoSwap;                        // 0 to 3, or kNoSwap
    int64_t extendPlayerWin = 0;                            // the swapped screen's win
    int32_t specialFeatureIndex = 0;                        // not read
    std::optional<Protocol::WayGameResult> waysGameResult;  // the swapped screen's ways
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Varnholt
