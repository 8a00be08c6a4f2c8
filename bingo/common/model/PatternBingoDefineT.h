#pragma once

#include "bingo/base/PBBaseDefine.h"

#include <array>
#include <cstdint>

namespace RIZori {

// The model constants the four-card titles share: the two patterns whose one-away cell is shown
// squeezed, and how many bets a card one ball away must stand to allow the first extra ball (the
// math's own threshold). The title adds its denominations.
template <class PatternID, PatternID SqueezedA, PatternID SqueezedB>
class PatternBingoDefineT : public PBBaseDefine {
public:
    static constexpr std::array<PatternID, 2> ARY_SqueezePattern{SqueezedA, SqueezedB};
    static constexpr int32_t POSSIBLE_THRESHOLD = 8;

    static constexpr bool IsSqueezePattern(int32_t id) { return Contains(ARY_SqueezePattern, id); }

protected:
    static constexpr bool Contains(const std::array<PatternID, 2>& list, int32_t id) {
        for (PatternID p : list)
            if (static_cast<int32_t>(p) == id) return true;
        return false;
    }
};

}  // namespace RIZori
