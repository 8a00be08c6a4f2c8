#pragma once

#include "bingo/common/math/BuiltTableFeature.h"
#include "bingo/common/math/PayTable.h"
#include "bingo/halvane/math/PatternID.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MathDLL_QLV005 {

// Halvane's pay table of 21 patterns and the constants that steer its math. Built once per
// process.
class MathGameFeature_QLV005 : public BingoMath::BuiltTableFeature<MathGameFeature_QLV005> {
public:
    static constexpr const char* version = "Math-QLV004-NA-NA-1.0.0.1";
    // A card completing either (after covered patterns are dropped) triggers the battle bonus.
    static constexpr std::array<PatternID, 2> ary_TriggerBonusPatterns{PatternID::SuperSquare, PatternID::BigCross};
    // Extra balls a game may take; after the last one nothing is priced.
    static constexpr int32_t kExtraBalls = 10;

    static const BingoMath::PayTable& Table();
    // A card offers extra balls while it may still pay this many bets.
    static constexpr int32_t iCardPossible() { return 5; }
    static constexpr int32_t iPossibleCount() { return 1; }
    // The battle bonus's average pay per bet unit, which values a trigger pattern still possible.
    static constexpr int32_t iUnitBonusAvgPay() { return 666; }
    // Percent of the coin that makes the best candidate a wild ball.
    static constexpr int32_t iShowWildBallProb() { return 50; }
};

}  // namespace MathDLL_QLV005
