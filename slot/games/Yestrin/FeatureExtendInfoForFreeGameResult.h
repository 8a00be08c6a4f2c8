#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>

namespace Korvane::Slot::Yestrin {

// A free round's multipliers as the server sends them in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    int64_t extendPlayerWin = 0;      // not read
    int32_t specialFeatureIndex = 0;  // not read
    int32_t odds = 0;                 // the multiplier in force in this round
    int32_t initOdds = 0;             // the free game's initial multiplier, from the power bonus; 1 for none
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Yestrin
