#pragma once

#include "bingo/base/PBBaseDefine.h"
#include "bingo/halvane/math/MathGameFeature_QLV005.h"
#include "bingo/halvane/model/EnumPatternID.h"

#include <array>
#include <cstdint>

namespace RIZori::Halvane {

// The model's title constants.
class PatternBingoDefine : public PBBaseDefine {
public:
    // The patterns whose one-away cell is shown squeezed.
    static constexpr std::array<EnumPatternID, 3> ARY_SqueezePattern{
        EnumPatternID::BigCross, EnumPatternID::SuperSquare, EnumPatternID::Blackout};
    // The patterns that trigger the battle bonus, and what a battle is worth to a one-away cell.
    static constexpr std::array<EnumPatternID, 2> ARY_BonusPatterns{EnumPatternID::BigCross,
                                                                    EnumPatternID::SuperSquare};
    static constexpr int32_t BONUS_AVG_PAY = MathDLL_QLV005::MathGameFeature_QLV005::iUnitBonusAvgPay();
    // A card in play one ball from at least this many bets allows the first extra ball.
    static constexpr int32_t POSSIBLE_THRESHOLD = 5;
    static constexpr std::array<float, 7> m_ary_fDenomSet{10, 25, 50, 100, 200, 500, 1000};

    static constexpr bool IsSqueezePattern(int32_t id) { return Among(ARY_SqueezePattern, id); }
    static constexpr bool IsBonusPattern(int32_t id) { return Among(ARY_BonusPatterns, id); }

private:
    template <size_t N>
    static constexpr bool Among(const std::array<EnumPatternID, N>& ids, int32_t id) {
        for (EnumPatternID p : ids)
            if (static_cast<int32_t>(p) == id) return true;
        return false;
    }
};

}  // namespace RIZori::Halvane
