/*
 * Binds the shared constants template to this title's pattern ids, Blackout and SuperSquare, and
 * adds its denomination set, which PatternBingoManager passes on.
 */
#pragma once

#include "bingo/birrolet/model/EnumPatternID.h"
#include "bingo/common/model/PatternBingoDefineT.h"

#include <array>

namespace RIZori::Birrolet {

// The model's title constants.
class PatternBingoDefine
    : public PatternBingoDefineT<EnumPatternID, EnumPatternID::Blackout, EnumPatternID::SuperSquare> {
public:
    static constexpr std::array<float, 7> ary_fDenomSet{1, 1, 1, 1, 1, 1, 1};
};

}  // namespace RIZori::Birrolet
