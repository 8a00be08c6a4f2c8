#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace slotmath::mechanics {

// The ball doors of a free round, kept for its record: the balls collected after the round, those
// it added, per door symbol 0 plain, 1 gold from this round on (its door filled now), 2 gold since
// an earlier round, and whether its balls filled a door.
struct DoorsRound {
    static constexpr size_t kMostDoors = 8;
    int32_t balls = 0;
    int32_t ballsNow = 0;
    std::array<int8_t, kMostDoors> gold{};
    bool doorFilled = false;
};

}  // namespace slotmath::mechanics
