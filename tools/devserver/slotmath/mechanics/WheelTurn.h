#pragma once

#include <cstdint>

namespace slotmath::mechanics {

// Where a free round's multiplier wheel landed, kept for its record: an index into the wheel's
// values, -1 when the wheel did not turn.
struct WheelTurn {
    int32_t index = -1;
};

}  // namespace slotmath::mechanics
