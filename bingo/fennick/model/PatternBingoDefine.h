#pragma once

#include "bingo/common/model/PatternBingoDefineT.h"
#include "bingo/fennick/model/EnumPatternID.h"

#include <array>

namespace RIZori::Fennick {

// The model's title constants.
class PatternBingoDefine
    : public PatternBingoDefineT<EnumPatternID, EnumPatternID::Blackout, EnumPatternID::SuperSquare> {
public:
    // Two cards with the same best candidate value: the wild ball is suggested for the earlier one.
    static constexpr bool WILD_TIE_TO_LATER = false;
    // The seven denominations, index 0 to 6, as the game server's denomination index names them.
    static constexpr std::array<float, 7> ary_fDenomSet{10, 25, 50, 100, 200, 500, 1000};
};

}  // namespace RIZori::Fennick
