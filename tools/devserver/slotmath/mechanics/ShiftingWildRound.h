#pragma once

#include <cstdint>

namespace slotmath::mechanics {

// The shifting wilds of a free round, kept for its record: bit per cell, the locked wilds after this
// round's move and those that lock in this round on the first reel.
struct ShiftedWilds {
    uint64_t shiftedWilds = 0;
    uint64_t newWilds = 0;
};

}  // namespace slotmath::mechanics
