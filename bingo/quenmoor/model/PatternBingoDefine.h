#pragma once

#include "bingo/common/model/PatternBingoDefineT.h"
#include "bingo/quenmoor/model/EnumPatternID.h"

#include <array>
#include <cstdint>

namespace RIZori::Quenmoor {

// The model's title constants.
class PatternBingoDefine
    : public PatternBingoDefineT<EnumPatternID, EnumPatternID::Blackout, EnumPatternID::SuperSquare> {
public:
    // Weight added to the missing cell of a one-away bonus pattern when choosing the wild number.
    // A fixed value of the model: it does not follow the math's bonus setting.
    static constexpr int32_t BONUS_AVG_PAY = 470;
    static constexpr std::array<EnumPatternID, 2> ARY_BonusPatterns{EnumPatternID::Blackout,
                                                                    EnumPatternID::SuperSquare};
    static constexpr bool IsBonusPattern(int32_t id) { return Contains(ARY_BonusPatterns, id); }
    static constexpr std::array<float, 7> ary_fDenomSet{1, 1, 1, 1, 1, 1, 1};
};

}  // namespace RIZori::Quenmoor
