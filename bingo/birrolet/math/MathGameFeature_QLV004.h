#pragma once

#include "bingo/birrolet/math/PatternID.h"
#include "bingo/common/math/BuiltTableFeature.h"
#include "bingo/common/math/PayTable.h"

#include <cstdint>
#include <vector>

namespace MathDLL_QLV004 {

// Birrolet's pay table of 21 patterns and the constants that steer its math. Built once per
// process.
class MathGameFeature_QLV004 : public BingoMath::BuiltTableFeature<MathGameFeature_QLV004> {
public:
    static constexpr const char* version = "Math-QLV004-NA-NA-1.0.0.1";

    static const BingoMath::PayTable& Table();
    // A card offers extra balls while it may still pay this many bets.
    static constexpr int32_t iCardPossible() { return 5; }
    static constexpr int32_t iPossibleCount() { return 1; }
    // The bonus game's average pay per bet unit, which prices a bonus pattern still possible.
    static constexpr int32_t iUnitBonusAvgPay() { return 1178; }
    // Percent of the coin that makes the best candidate a wild ball.
    static constexpr int32_t iShowWildBallProb() { return 50; }
};

}  // namespace MathDLL_QLV004
