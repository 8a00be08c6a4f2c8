#pragma once

#include "bingo/quenmoor/math/PBPattern.h"
#include "bingo/quenmoor/math/PatternID.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV003 {

// What a bingo title's cards are scored by: its patterns (each listed after every pattern it
// contains), the patterns that trigger its bonus game and the value a bonus game adds to a bonus
// pattern that is still possible. A variant title gives its own table.
struct PayTable {
    std::vector<PBPattern> patterns;
    std::vector<int32_t> triggerBonusPatterns;
    int32_t unitBonusAvgPay = 0;

    bool IsTriggerPattern(int32_t id) const {
        for (int32_t t : triggerBonusPatterns)
            if (t == id) return true;
        return false;
    }
};

}  // namespace MathDLL_QLV003
