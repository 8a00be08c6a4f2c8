#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace BingoMath {

class SeededStream;

// The one source of chance of the math. One per game server; never drawn from two threads at once.
class IRngGenerator {
public:
    virtual ~IRngGenerator() = default;
    // 0 .. iNum - 1; iNum is at least 1.
    virtual uint32_t GenRanNumRange(int32_t iNum) = 0;
    // iLow .. iHigh, both included; 0 when iHigh < 1.
    virtual uint32_t GenRanNumRange2(int32_t iLow, int32_t iHigh) = 0;
    // One of 0.00, 0.01, ..., 0.99.
    virtual double GenRanNumUniform() = 0;
    // r_ary_uiShuffle becomes a random permutation of 0 .. iLength - 1.
    virtual bool GenShuffleArray(std::vector<uint32_t>& r_ary_uiShuffle, int32_t iLength) = 0;
    // Reorders values by the permutation p that GenShuffleArray would give for its length, with
    // the same draws: values[k] becomes the old values[p[k]]. A source may do it without building p.
    virtual void ShuffleInPlace(std::span<int32_t> values) {
        std::vector<uint32_t> order;
        GenShuffleArray(order, static_cast<int32_t>(values.size()));
        const std::vector<int32_t> old(values.begin(), values.end());
        for (size_t k = 0; k < values.size() && k < order.size(); ++k)
            if (order[k] < old.size()) values[k] = old[order[k]];
    }
    virtual void ResetSeed() = 0;
    // The stream whose draws GenRanNumRange, GenRanNumUniform (its Range(100) in hundredths) and
    // ShuffleInPlace make, for a caller to make the same draws inline; null for a source that is
    // not one.
    virtual SeededStream* InlineDraws() { return nullptr; }
    // For a source with InlineDraws(): k when GenRanNumRange2(iLow, iHigh), 1 <= iLow < iHigh, is
    // iLow + its stream's Range(iHigh - iLow + k); -1 when it draws such a range otherwise.
    virtual int32_t InlineRange2Extent() { return -1; }
};

}  // namespace BingoMath
