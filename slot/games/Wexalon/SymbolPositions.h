#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/reels/SymbolViewInfo.h"

#include <vector>

namespace Korvane::Slot::Wexalon {

// A reel set's cells, [reel][row], where the reels lay them out.
using SymbolPositions = std::vector<std::vector<SymbolViewInfo>>;

// Where a cell stands, on the reels' plane.
inline engine::Vector3 CellPosition(const SymbolViewInfo& cell) {
    return engine::Vector3(cell.position.x, cell.position.y, 0);
}

}  // namespace Korvane::Slot::Wexalon
