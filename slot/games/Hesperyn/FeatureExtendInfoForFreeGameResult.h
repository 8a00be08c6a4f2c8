#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>

namespace Korvane::Slot::Hesperyn {

// A free spin's bout as the server sends it in the spin's extend info.
struct FeatureExtendInfoForFreeGameResult {
    static constexpr int32_t kFirstBout = 1;
    static constexpr int32_t kLastBout = 3;

    int64_t extendPlayerWin = 0;      // not read
    int32_t specialFeatureIndex = 0;  // not read
    int32_t nextBoutSpinTime = 0;     // spins this bout has collected for the next, this spin's included
    int32_t currentBout = 0;          // kFirstBout to kLastBout
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Hesperyn
