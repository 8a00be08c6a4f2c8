#pragma once

#include <cstdint>

namespace MathDLL_QLV002 {

// Pay-table row ids, in the table's order; also read by the views: do not renumber.
enum class PatternID : int32_t {
    None = -1,
    BottomOneLine = 0,
    CenterOneLine,
    TopOneLine,
    AntiVictory,
    Pillar,
    Pyramid,
    Horn,
    Checker,
    RailTwoLine,
    BottomTwoLine,
    TopTwoLine,
    DoubleT,
    LuckyHat,
    DoubleH,
    SuperSquare,
    BingoBingo,
    // The client model's names: the whole card, and every pattern at once.
    Blackout = BingoBingo,
    All,
};

}  // namespace MathDLL_QLV002
