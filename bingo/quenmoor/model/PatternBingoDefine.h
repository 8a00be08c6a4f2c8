#pragma once

#include "bingo/base/PBBaseDefine.h"
#include "bingo/quenmoor/model/EnumPatternID.h"

#include <array>
#include <cstdint>
#include <vector>

namespace RIZori::Quenmoor {

// The model's title constants.
class PatternBingoDefine : public PBBaseDefine {
public:
    enum class ChangeAmountType : int32_t { Increase = 0, Decrease = 1 };

    // A card in play one ball from at least this many bets allows the first extra ball; the
    // math's own threshold for offering one.
    static constexpr int32_t POSSIBLE_THRESHOLD = 8;
    // Weight added to the missing cell of a one-away bonus pattern when choosing the wild number.
    // A fixed value of the model: it does not follow the math's bonus setting.
    static constexpr int32_t BONUS_AVG_PAY = 470;
    static constexpr std::array<EnumPatternID, 2> ARY_BonusPatterns{EnumPatternID::Blackout,
                                                                    EnumPatternID::SuperSquare};
    static constexpr std::array<EnumPatternID, 2> ARY_SqueezePattern{EnumPatternID::Blackout,
                                                                     EnumPatternID::SuperSquare};
    static constexpr std::array<float, 7> ary_fDenomSet{1, 1, 1, 1, 1, 1, 1};

    static bool IsBonusPattern(int32_t id) { return Contains(ARY_BonusPatterns, id); }
    static bool IsSqueezePattern(int32_t id) { return Contains(ARY_SqueezePattern, id); }

private:
    static constexpr bool Contains(const std::array<EnumPatternID, 2>& list, int32_t id) {
        for (EnumPatternID p : list)
            if (static_cast<int32_t>(p) == id) return true;
        return false;
    }
};

}  // namespace RIZori::Quenmoor
