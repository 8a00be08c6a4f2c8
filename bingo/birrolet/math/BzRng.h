#pragma once

#include "bingo/common/math/BzRng.h"
#include "bingo/common/math/SeededRng.h"

namespace MathDLL_QLV004::Rng {

// Birrolet's draws of a range run from iLow to iHigh - 1 (0 when iHigh < 1); an empty range gives
// iLow instead of dividing by zero.
template <class Source>
class HalfOpenRange2 : public Source {
public:
    using Source::Source;
    uint32_t GenRanNumRange2(int32_t iLow, int32_t iHigh) override {
        if (iHigh < 1) return 0;
        if (iHigh <= iLow) return static_cast<uint32_t>(iLow);
        return static_cast<uint32_t>(iLow) + this->GenRanNumRange(iHigh - iLow);
    }
};

// The live source (secure range draws, freshly seeded fractions and permutations).
using BzRng = HalfOpenRange2<BingoMath::BzRng>;
// The repeatable source of tests, scripted runs and the simulator.
using SeededRng = HalfOpenRange2<BingoMath::SeededRng>;

}  // namespace MathDLL_QLV004::Rng
