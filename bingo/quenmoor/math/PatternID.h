#pragma once

#include <cstddef>
#include <cstdint>

namespace MathDLL_QLV003 {

// Pay-table row ids; an id is also the pattern's place in the pattern list. Stored in packets and
// records: do not renumber.
enum class PatternID : int32_t {
    None = -1,
    BottomOneLine = 0,
    CenterOneLine = 1,
    TopOneLine = 2,
    AntiVictory = 3,
    Pillar = 4,
    Pyramid = 5,
    Horn = 6,
    Checker = 7,
    RailTwoLine = 8,
    BottomTwoLine = 9,
    TopTwoLine = 10,
    DoubleT = 11,
    LuckyHat = 12,
    DoubleH = 13,
    SuperSquare = 14,
    BingoBingo = 15,
    // The client model's names: the whole card, and every pattern at once.
    Blackout = BingoBingo,
    All = 16,
};

}  // namespace MathDLL_QLV003
