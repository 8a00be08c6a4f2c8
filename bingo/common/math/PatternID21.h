#pragma once

#include "bingo/common/math/PBPattern.h"

#include <array>
#include <cstdint>
#include <vector>

namespace BingoMath {

// The ids of the 21-pattern pay tables (Birrolet's, Halvane's); an id is also the pattern's place
// in the table. Sent in packets and kept in records: do not renumber.
enum class PatternID21 : int32_t {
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
    // The client model's names: the whole card, and every pattern at once.
    Blackout = BingoBingo,
    All = 21,
};

// The 21 patterns with a title's pay per bet unit for each, in id order; the codes are read from
// the cell masks.
std::vector<PBPattern> TwentyOnePatterns(const std::array<int32_t, 21>& prizes);

}  // namespace BingoMath
