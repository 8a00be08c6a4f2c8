#pragma once

#include <cstdint>

namespace MathDLL_QLV005::Data {

// Whether a battle-bonus level led to the next, and what that paid before the bet.
struct LevelUpResult {
    int32_t Level = 0;
    bool IsLevelUp = false;
    int32_t Payout = 0;
};

}  // namespace MathDLL_QLV005::Data
