#pragma once

#include "core/ISetting.h"

#include <cstdint>

// The two thresholds that split the free spins into three effect levels, shared by the reels'
// rolling sound, the multiplier's particles and the free-game music.
class FreeEffectLevelContainer : public ISetting {
public:
    int32_t freeEffectLevel_01 = 5;
    int32_t freeEffectLevel_02 = 10;

    FreeEffectLevelContainer() = default;
    FreeEffectLevelContainer(const FreeEffectLevelContainer&) = default;

    // 0, 1 or 2: below the first threshold, below the second, from the second on.
    int32_t LevelOf(int32_t value) const { return value < freeEffectLevel_01 ? 0 : value < freeEffectLevel_02 ? 1 : 2; }
};
