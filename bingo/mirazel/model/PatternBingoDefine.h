#pragma once

#include "bingo/base/PBBaseDefine.h"
#include "bingo/mirazel/model/EnumPatternID.h"

#include <array>
#include <cstdint>

namespace RIZori::Mirazel {

// The model's title constants.
class PatternBingoDefine : public PBBaseDefine {
public:
    // The patterns whose one-away cell is shown squeezed.
    static constexpr std::array<EnumPatternID, 2> ARY_SqueezePattern{EnumPatternID::BingoBingo,
                                                                     EnumPatternID::SuperSquare};
    // A card in play one ball from at least this many bets allows the first extra ball.
    static constexpr int32_t POSSIBLE_THRESHOLD = 8;
    static constexpr std::array<float, 7> ary_fDenomSet{10, 25, 50, 100, 200, 500, 1000};
    enum class ChangeAmountType : int32_t { Increase = 0, Decrease = 1 };

    static constexpr bool IsSqueezePattern(int32_t id) {
        for (EnumPatternID p : ARY_SqueezePattern)
            if (static_cast<int32_t>(p) == id) return true;
        return false;
    }
};

}  // namespace RIZori::Mirazel
