#pragma once

#include <cstdint>

// What a round of a free game with cut strips keeps for the records of the mechanics beside it.
namespace slotmath::mechanics::stripcut {

struct CutRound {
    int32_t cut = 0;  // symbols cut from the end of the free strips for the round
};

}  // namespace slotmath::mechanics::stripcut
