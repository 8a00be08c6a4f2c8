#pragma once

#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Korvane::Slot::Glimmerak {

// A free round's locked wilds as the server sends them in the round's extend info. Grids are
// [reel][row], rows from the top.
struct FeatureExtendInfoForFreeGameResult {
    using WildGrid = std::vector<std::vector<bool>>;

    int64_t extendPlayerWin = 0;
    // The locked wilds after this round's move; the wilds landing in this round are not in it.
    WildGrid wildPosition;
    int32_t specialFeatureIndex = 0;
    // The free game's opening wilds, before this round's move; none when the round brings none.
    std::optional<WildGrid> specialFeatureInitWildPosition;
};
LOBBY_RECORD_DECL(FeatureExtendInfoForFreeGameResult)

}  // namespace Korvane::Slot::Glimmerak
