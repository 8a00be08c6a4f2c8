#pragma once

#include "bingo/common/model/PatternBingoDefineT.h"
#include "bingo/tovenar/model/EnumPatternID.h"

#include <array>

namespace RIZori::Tovenar {

// The model's title constants.
class PatternBingoDefine
    : public PatternBingoDefineT<EnumPatternID, EnumPatternID::Blackout, EnumPatternID::SuperSquare> {
public:
    // Two cards with the same best candidate value: the wild ball is suggested for the earlier one.
    static constexpr bool WILD_TIE_TO_LATER = false;
    static constexpr std::array<float, 7> ary_fDenomSet{1, 1, 1, 1, 1, 1, 1};
};

}  // namespace RIZori::Tovenar
