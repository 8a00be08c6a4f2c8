#pragma once

#include <cstdint>

namespace MathDLL_QLV007 {

// Stored in round records, named in the pay table and read by the views: do not renumber.
enum class PatternID : int32_t {
    None = -1,
    BottomOneLine = 0,
    CenterOneLine = 1,
    TopOneLine = 2,
    Triangle = 3,
    AntiTriangle = 4,
    AntiNail = 5,
    Nail = 6,
    Flihgt1 = 7,
    Flihgt2 = 8,
    Checker = 9,
    Tower = 10,
    AntiTower = 11,
    BottomTwoLine = 12,
    TopTwoLine = 13,
    RailTwoLine = 14,
    LuckyHat = 15,
    DoubleH = 16,
    BigI = 17,
    SuperSquare = 18,
    BingoBingo = 19,
    // The client model's names: the whole card, and every pattern at once.
    Blackout = BingoBingo,
    All = 20,
};

}  // namespace MathDLL_QLV007
