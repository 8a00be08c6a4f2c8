#pragma once

#include <cstdint>

namespace RIZori::Birrolet {

// The model's pattern ids: the pay table's, with the full card called Blackout. Shown wins are
// kept in these; do not renumber.
enum class EnumPatternID : int32_t {
    None = -1,
    BottomOneLine = 0,
    CenterOneLine = 1,
    TopOneLine = 2,
    Pillar1 = 3,
    Pillar2 = 4,
    Cross = 5,
    TwoTank1 = 6,
    TwoTank2 = 7,
    MiniO = 8,
    Flight1 = 9,
    Flight2 = 10,
    River = 11,
    Door = 12,
    AntiDoor = 13,
    RailTwoLine = 14,
    BottomTwoLine = 15,
    TopTwoLine = 16,
    BigCross = 17,
    DoubleH = 18,
    SuperSquare = 19,
    Blackout = 20,
    All = 21,
};

}  // namespace RIZori::Birrolet
