#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Quibbert {

enum class SymbolID : int32_t {
    WW = 0,
    M1 = 1,
    M2 = 2,
    M3 = 3,
    M4 = 4,
    M5 = 5,
    M6 = 6,
    M7 = 7,
    M8 = 8,
    M9 = 9,
    M10 = 10,
    empty = 11
};

// The lock and count-win record of a base spin or of one respin round.
struct FeatureExtendGameResult {
    int64_t extendPlayerWin = 0;
    int32_t specialFeatureIndex = 0;
    std::vector<std::vector<int32_t>> lockScreen;  // [reel][row]: 0, or the seven locked there
    std::vector<int32_t> respinRound;              // [1]: respins left after the round
    int32_t numberOfM1M2 = 0;
    int32_t winSymbolIdx = -1;  // -1: no count win
    int32_t winSymbolCount = 0;
    int32_t bigWheelInfo = -1;  // -1: no wheel in the round
    int32_t bigWheelResultPos = 0;
};
LOBBY_RECORD_DECL(FeatureExtendGameResult)

// The wheel layouts: six segment values each, 0 (every lock to M1), 1 (to M2) or 2 (no change).
struct FreeGameExtendSetting {
    std::vector<std::vector<int32_t>> bigWheelPos;
};
LOBBY_RECORD_DECL(FreeGameExtendSetting)

}  // namespace Korvane::Slot::Quibbert
