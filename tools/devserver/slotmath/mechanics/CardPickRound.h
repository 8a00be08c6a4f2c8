#pragma once

#include <cstdint>

namespace slotmath::mechanics {

// The card pick of a free round, kept for its record: bit per cell, the wilds earlier cards locked
// (paid as wilds) and those this round's card locks (paid from the next round on); the cards of
// the row dealt so far, this round's included, and whether this round's retrigger turned one.
struct CardRound {
    uint64_t heldWilds = 0;
    uint64_t pickedWilds = 0;
    int32_t cardsDealt = 0;
    bool picked = false;
};

}  // namespace slotmath::mechanics
