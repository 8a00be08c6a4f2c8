#pragma once

#include <cstdint>

// One avatar of the avatar panel: its index in the avatar icon set and its price in credits.
struct AvatarSingleData {
    int32_t Index = 0;
    int32_t UnLockMoney = 0;
};
