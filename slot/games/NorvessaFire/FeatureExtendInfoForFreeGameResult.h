#pragma once

#include "engine/runtime/Vector.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Korvane::Slot::Norvessa_Fire {

// The spin's extend info as this game reads it: the hold-and-spin record's members (read by the
// feature's own record) and the multiplier of each wild, [reel][row], 0 or less for none.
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
    std::optional<std::vector<std::vector<int32_t>>> wildMultiple;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

// A wild with a multiplier: its cell (x reel, y row) and the multiplier.
struct WildFeature {
    engine::Vector2 position;
    int32_t wildMutiplier = 0;

    WildFeature(engine::Vector2 at, int32_t multiplier) : position(at), wildMutiplier(multiplier) {}
};

}  // namespace Korvane::Slot::Norvessa_Fire
