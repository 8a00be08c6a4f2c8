#pragma once

#include <cstdint>

namespace slotmath::mechanics {

// The reels a free round's wilds lock, kept for its record by the mechanic that locks them: bit per
// reel locked in an earlier round and bit per reel that locks in this one.
struct ReelLocks {
    uint32_t before = 0;
    uint32_t now = 0;
};

}  // namespace slotmath::mechanics
