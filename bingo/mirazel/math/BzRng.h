#pragma once

#include "bingo/common/math/BzRng.h"
#include "bingo/common/math/SeededRng.h"

#include <cstdint>
#include <cstdlib>

namespace MathDLL_QLV009::Rng {

// Mirazel's draws of a range run from iLow up to iHigh - 1: the remainder by iHigh - iLow folded
// to its size, so reversed bounds run upward from iLow. 0 when iHigh < 1. An empty range (equal
// bounds) gives iLow; the game server refuses such a wild range before it is drawn from.
template <class Source>
class Range2 final : public Source {
public:
    using Source::Source;
    uint32_t GenRanNumRange2(int32_t iLow, int32_t iHigh) override {
        if (iHigh < 1) return 0;
        const int64_t span = std::llabs(static_cast<int64_t>(iHigh) - iLow);
        if (span == 0) return static_cast<uint32_t>(iLow);
        // The source's own draw, bound directly: one virtual call a draw, not two.
        return static_cast<uint32_t>(iLow + static_cast<int64_t>(Source::GenRanNumRange(static_cast<int32_t>(span))));
    }
    // For 1 <= iLow < iHigh the draw is iLow + GenRanNumRange(iHigh - iLow), the upper bound left out.
    int32_t InlineRange2Extent() override { return 0; }
};

// The live source (secure range draws, freshly seeded fractions and permutations).
using BzRng = Range2<BingoMath::BzRng>;
// The repeatable source of tests, scripted runs and the simulator.
using SeededRng = Range2<BingoMath::SeededRng>;

}  // namespace MathDLL_QLV009::Rng
