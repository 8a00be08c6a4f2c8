#pragma once

#include <cstdint>

// One unlock condition of a hall.
struct HallUnlockUnit {
    int32_t require = 0;
    int32_t least = 0;
};
