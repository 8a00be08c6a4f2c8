#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Kestavar {

// A free round's figures and darts as the server sends them in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    // [reel][row]: 0 empty, 1 a figure, -1 a figure hit this round; the client writes 2 where a
    // round-2 figure wins.
    std::vector<std::vector<int32_t>> kestavarPosition;
    int32_t numberOfDart = 0;  // darts counted once this round's standing figures have thrown
    int32_t stage1KestavarCount = 0;
    int32_t stage2KestavarCount = 0;
    int32_t stageRecord = 0;
    int64_t extendPlayerWin = 0;
    int32_t specialFeatureIniNumberOfDart = 0;  // a power card's darts at this round
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Kestavar
