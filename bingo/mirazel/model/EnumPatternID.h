#pragma once

#include <cstdint>

namespace RIZori::Mirazel {

// The model's pattern ids. They are the pay table's, except that the model's 0 is the bottom
// line and its 2 the top line (both pay 3); the model scores its own patterns and never takes a
// pattern id from the server.
enum class EnumPatternID : int32_t {
    None = -1,
    TopOneLine = 0,
    CenterOneLine = 1,
    BottomOneLine = 2,
    Triangle = 3,
    AntiTriangle = 4,
    EqualSign = 5,
    Pillar = 6,
    Hole = 7,
    River = 8,
    TopTwoLine = 9,
    BottomTwoLine = 10,
    RailTwoLine = 11,
    LuckyHat = 12,
    AntiLuckyHat = 13,
    DoubleH = 14,
    SuperSquare = 15,
    BingoBingo = 16,
};

}  // namespace RIZori::Mirazel
