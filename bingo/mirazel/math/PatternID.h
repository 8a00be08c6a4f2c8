#pragma once

#include <cstdint>

namespace MathDLL_QLV009 {

// Mirazel's pattern ids, equal to their rows in the pay table. Row 12 is named "LuckyHat" in the
// table.
enum class PatternID : int32_t {
    None = -1,
    TopOneLine = 0,
    CenterOneLine = 1,
    BottomOneLine = 2,
    Triangle = 3,
    AntiTriangle = 4,
    TwoShortLine = 5,
    AntiBrackets = 6,
    River = 7,
    Mountain = 8,
    TopTwoLine = 9,
    BottomTwoLine = 10,
    RailTwoLine = 11,
    DoubleT = 12,
    AntiLuckyHat = 13,
    DoubleH = 14,
    SuperSquare = 15,
    BingoBingo = 16,
};

}  // namespace MathDLL_QLV009
