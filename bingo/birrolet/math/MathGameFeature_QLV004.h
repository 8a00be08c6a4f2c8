#pragma once

#include "bingo/birrolet/math/PatternID.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/PayTable.h"

#include <cstdint>
#include <vector>

namespace MathDLL_QLV004 {

// Birrolet's pay table of 21 patterns and the constants that steer its math. Built once per
// process; Init, InitPattern and SettingVersion may run again and change nothing.
class MathGameFeature_QLV004 {
public:
    static constexpr const char* version = "Math-QLV004-NA-NA-1.0.0.1";

    static void Init(BingoMath::IRngGenerator* rng);
    static void InitPattern();
    static void SettingVersion();

    static const BingoMath::PayTable& Table();
    static const std::vector<BingoMath::PBPattern>& ary_PBPayCombo() { return Table().patterns; }
    // A card offers extra balls while it may still pay this many bets.
    static constexpr int32_t iCardPossible() { return 5; }
    static constexpr int32_t iPossibleCount() { return 1; }
    // The bonus game's average pay per bet unit, which prices a bonus pattern still possible.
    static constexpr int32_t iUnitBonusAvgPay() { return 1178; }
    // Percent of the coin that makes the best candidate a wild ball.
    static constexpr int32_t iShowWildBallProb() { return 50; }
    static const std::vector<char>& m_vec_cMathTableNo();
};

}  // namespace MathDLL_QLV004
