#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace slotmath::mechanics {

// The carried wild multipliers of a free round, kept for its record: the wilds' multipliers after
// the round, by wild in the math's order, the wild whose card the round drew (its index, -1: none)
// and the card's value (0: no card).
struct CardsRound {
    static constexpr size_t kWilds = 3;
    std::array<int32_t, kWilds> wildMultipliers{};
    int32_t cardWild = -1;
    int32_t card = 0;
};

}  // namespace slotmath::mechanics
