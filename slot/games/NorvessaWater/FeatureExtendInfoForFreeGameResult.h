#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Korvane::Slot::Norvessa_Water {

// The spin's extend info as this game reads it: the hold-and-spin record's members (read by the
// feature's own record) and a free round's mystery wilds, as position indices reel * 3 + row, of
// which the first `wildShowLevel1` form the normal group and the rest the extra group.
struct FeatureExtendInfoForFreeGameResult {
    int64_t extendPlayerWin = 0;
    int32_t specialFeatureIndex = 0;
    std::optional<std::vector<int32_t>> baseWheelMutiple;
    std::optional<std::vector<std::vector<std::vector<int32_t>>>> respinWheelMutiple;
    int32_t totalRespinRound = 0;
    std::optional<std::vector<std::vector<int32_t>>> jpSymbolInRound;
    std::optional<std::vector<std::vector<int64_t>>> jpWinInRound;
    std::optional<std::vector<std::vector<int32_t>>> initLockScreen;
    std::optional<std::vector<std::vector<int32_t>>> initScreenMultiple;
    std::optional<std::vector<std::vector<std::vector<int32_t>>>> lockScreen;
    std::optional<std::vector<std::vector<std::vector<int32_t>>>> screenMultiple;
    std::optional<std::vector<int32_t>> wildPosInScreen;
    int32_t wildShowLevel1 = 0;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Norvessa_Water
