#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>

namespace Korvane::Slot::Sarvelle {

// A free round's special feature and strip cut as the server sends them in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    int64_t extendPlayerWin = 0;      // not read
    int32_t specialFeatureIndex = 0;  // 0 none, 1 super card, 2 super card plus
    int32_t reelLengthChangeNum = 0;  // symbols cut from the end of the strips of reels 1 to the last
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Sarvelle
