#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>

namespace Korvane::Slot::Crullen {

// A free round's multipliers as the server sends them in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    static constexpr int32_t kNoRoundOdds = -1;

    int32_t roundOdds = 0;            // this round's multiplier: a power of two, or kNoRoundOdds
    int32_t freeGameOdds = 0;         // the multiplier of the free game's total win
    int64_t extendPlayerWin = 0;      // not read
    int32_t specialFeatureIndex = 0;  // not read
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Crullen
