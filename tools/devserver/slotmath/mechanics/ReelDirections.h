#pragma once

#include <cstdint>

namespace slotmath::mechanics {

// The reels that run reversed in a free round, bit per reel, kept for its record.
struct ReelDirections {
    uint32_t reversed = 0;
};

}  // namespace slotmath::mechanics
