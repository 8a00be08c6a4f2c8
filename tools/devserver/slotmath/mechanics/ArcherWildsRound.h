#pragma once

#include <cstdint>

namespace slotmath::mechanics {

// The archer's wilds of a free round, kept for its record: bit per cell, those given when the free
// game started, those earlier shots locked, and those this round's shot locks.
struct ArcherRound {
    uint64_t entryWilds = 0;
    uint64_t heldWilds = 0;
    uint64_t newWilds = 0;
    bool archerShot = false;  // the archer on the last reel locked `newWilds` in this round
};

}  // namespace slotmath::mechanics
