#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot::Hollquist {

// A free spin's locked wilds as the server sends them in the round's extend info.
struct FeatureExtendInfoForFreeGameResult {
    static constexpr int32_t kNotLocked = 0;
    static constexpr int32_t kCovered = 2;  // locked earlier: covered while its reel spins

    // [column][row]: 0 not locked, above 0 locked (a winning symbol there is the wild).
    std::vector<std::vector<int32_t>> lockWildPosition;

    bool Locked(int32_t x, int32_t y) const { return Value(x, y) > kNotLocked; }
    bool Covered(int32_t x, int32_t y) const { return Value(x, y) == kCovered; }
    // 0 off the grid.
    int32_t Value(int32_t x, int32_t y) const;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Hollquist
