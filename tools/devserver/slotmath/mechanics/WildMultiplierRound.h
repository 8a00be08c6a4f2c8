#pragma once

#include <cstdint>

// What a free round of a title with wild multipliers keeps for the records of the mechanics beside it.
namespace slotmath::mechanics {

struct WildMultiplierRound {
    int32_t multiplier = 1;  // the multiplier of the line wins a wild takes part in
};

}  // namespace slotmath::mechanics
