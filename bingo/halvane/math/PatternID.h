#pragma once

#include <cstdint>

namespace MathDLL_QLV005 {

// Pay-table row ids; an id is also the pattern's place in the table. Sent in packets and kept in
// records: do not renumber.
enum class PatternID : int32_t {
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
    BingoBingo = 20,
};

}  // namespace MathDLL_QLV005
