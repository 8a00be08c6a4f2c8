#pragma once

#include <cstdint>

namespace BingoMath {

// A source whose draws of a range run from iLow to iHigh - 1 (0 when iHigh < 1); an empty range
// gives iLow instead of dividing by zero. The titles whose math excludes the upper bound wrap
// their live and seeded sources in it.
template <class Source>
class HalfOpenRange2 final : public Source {
public:
    using Source::Source;
    uint32_t GenRanNumRange2(int32_t iLow, int32_t iHigh) override {
        if (iHigh < 1) return 0;
        if (iHigh <= iLow) return static_cast<uint32_t>(iLow);
        // The source's own draw, bound directly: one virtual call a draw, not two.
        return static_cast<uint32_t>(iLow) + Source::GenRanNumRange(iHigh - iLow);
    }
    // The upper bound left out: with a stream, GenRanNumRange is its Range.
    int32_t InlineRange2Extent() override { return 0; }
};

}  // namespace BingoMath
