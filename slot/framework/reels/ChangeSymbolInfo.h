#pragma once

#include "engine/runtime/Vector.h"

#include <cstdint>
#include <string>

namespace Korvane::Slot {

// A request to change one reel cell: position x is the column, y the row, both from 0.
struct ChangeSymbolInfo {
    engine::Vector2 position;
    int32_t symbolID = 0;
    bool visible = false;
    std::string animationClip;
};

}  // namespace Korvane::Slot
