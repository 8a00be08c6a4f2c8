#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Corvellin {

// A free round's multiplier wheel as the server sends it in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    bool IsHitBonusFlag = false;          // this round turns the wheel
    int32_t BonusOdds = 0;                // where it lands: the free game's multiplier from now on
    int32_t BonusOddsIndex = 0;           // the landing value's index in BonusCycleData
    int64_t extendPlayerWin = 0;          // not read
    int32_t specialFeatureIndex = 0;      // not read
    std::vector<int32_t> BonusCycleData;  // the wheel's values in wheel order
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Corvellin
