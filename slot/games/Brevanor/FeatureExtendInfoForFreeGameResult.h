#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Brevanor {

// A free round's stages and locked reels as the server sends them in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    int32_t totalStage = 0;           // granted by the trigger
    int32_t addStage = 0;             // added by scatters in this free game, this round's included
    int32_t currentStage = 0;         // stages played once this round is over
    std::vector<bool> lockColumn;     // per reel: a stacked wild covers it in this round
    int64_t extendPlayerWin = 0;      // not read
    int32_t specialFeatureIndex = 0;  // not read
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Brevanor
