#pragma once

#include "ui/widgets/ScrollingData.h"

#include <optional>
#include <vector>

// The base-game and free-game tiers; an absent list (not an empty one) leaves the game's own tiers.
struct ScrollingDataCollection {
    std::optional<std::vector<ScrollingData>> baseGameScrollingData;
    std::optional<std::vector<ScrollingData>> freeGameScrollingData;
};
