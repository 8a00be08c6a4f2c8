#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Drosmere {

// A free round's record as the server sends it in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    int64_t extendPlayerWin = 0;
    int32_t specialFeatureIndex = 0;
    // The multipliers of wilds 1, 2 and 3 after this round, by wild id - 1.
    std::vector<int32_t> featureWildMultiplier;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Drosmere
