#pragma once

#include "bingo/common/model/PatternBingoDefineT.h"
#include "bingo/mirazel/model/EnumPatternID.h"

#include <array>

namespace RIZori::Mirazel {

// The model's title constants.
class PatternBingoDefine
    : public PatternBingoDefineT<EnumPatternID, EnumPatternID::BingoBingo, EnumPatternID::SuperSquare> {
public:
    // Two cards with the same best candidate value: the wild ball is suggested for the earlier one.
    static constexpr bool WILD_TIE_TO_LATER = false;
    static constexpr std::array<float, 7> ary_fDenomSet{10, 25, 50, 100, 200, 500, 1000};
};

}  // namespace RIZori::Mirazel
