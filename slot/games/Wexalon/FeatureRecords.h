#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Wexalon {

// A base spin's extend info: the multiplier of its wilds.
struct FeatureExtendInfoForBaseGameResult {
    int32_t wildMultiper = 0;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForBaseGameResult)

// A free spin's extend info. "lockWildPosition" is [reel][row]: 0 none, 1 locked in this spin,
// 2 locked earlier. "clientHitData" holds the row's card results in dealing order, the first
// "hitDataLength" of them dealt (this spin's pick included).
struct FeatureExtendInfoForFreeGameResult {
    int64_t extendPlayerWin = 0;
    int32_t specialFeatureIndex = 0;
    std::vector<std::vector<int32_t>> lockWildPosition;
    std::vector<uint8_t> clientHitData;
    int32_t hitDataLength = 0;
    int32_t wildMultiper = 0;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Wexalon
