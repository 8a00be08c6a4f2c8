#pragma once

#include <cstdint>

namespace slotmath::mechanics {

// A free round of a free game in stages, kept for its record: its stage, from 0, and the rounds
// collected for the next one after it.
struct StageRound {
    int32_t stage = 0;
    int32_t nextStageRound = 0;
};

}  // namespace slotmath::mechanics
