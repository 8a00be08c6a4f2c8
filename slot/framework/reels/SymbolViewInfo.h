#pragma once

#include "engine/runtime/Vector.h"

#include <cstdint>
#include <string>

namespace Korvane::Slot {

// Where a reel cell is drawn: its world position and its foreground's sorting.
struct SymbolViewInfo {
    engine::Vector2 position;
    std::string sortingLayerName;
    int32_t sortingOrder = 0;
};

}  // namespace Korvane::Slot
