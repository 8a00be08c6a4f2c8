#pragma once

#include "engine/runtime/Vector.h"

#include <cstdint>

namespace Korvane::Slot {

// One winning cell: x is the reel from 0 at the left, y the row of the result screen.
struct WinSymbolInfo {
    int32_t id = 0;
    engine::Vector2 positions;
    bool showWinCredit = false;  // the cell where the display prints the win's amount
};

}  // namespace Korvane::Slot
