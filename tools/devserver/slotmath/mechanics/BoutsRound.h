#pragma once

#include <cstdint>

namespace slotmath::mechanics {

// A free round's bout, from 1, and the rounds its bout has collected for the next one after it.
struct BoutRound {
    int32_t bout = 0;
    int32_t nextBoutRounds = 0;
};

}  // namespace slotmath::mechanics
