#pragma once

#include "bingo/base/PBBaseDefine.h"
#include "bingo/fennick/model/EnumPatternID.h"

#include <array>
#include <cstdint>

namespace RIZori::Fennick {

// The model's title constants.
class PatternBingoDefine : public PBBaseDefine {
public:
    // The patterns whose one-away cell is shown squeezed.
    static constexpr std::array<EnumPatternID, 2> ARY_SqueezePattern{EnumPatternID::Blackout,
                                                                     EnumPatternID::SuperSquare};
    // A card in play one ball from at least this many bets allows the first extra ball, as the
    // math offers it.
    static constexpr int32_t POSSIBLE_THRESHOLD = 8;
    // The game server's seven denominations, all 1: credits are money, on both sides of the wire.
    static constexpr std::array<float, 7> ary_fDenomSet{1, 1, 1, 1, 1, 1, 1};

    static constexpr bool IsSqueezePattern(int32_t id) {
        for (EnumPatternID p : ARY_SqueezePattern)
            if (static_cast<int32_t>(p) == id) return true;
        return false;
    }
};

}  // namespace RIZori::Fennick
