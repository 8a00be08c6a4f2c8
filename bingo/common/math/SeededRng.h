#pragma once

#include "bingo/common/math/IRngGenerator.h"

namespace BingoMath {

// A repeatable source for tests and simulation: the same draws from the same seed. Uniform like
// the live source, and fast enough to play millions of rounds.
class SeededRng : public IRngGenerator {
public:
    explicit SeededRng(uint64_t seed) { SetSeed(seed); }

    void SetSeed(uint64_t seed);

    uint32_t GenRanNumRange(int32_t iNum) override;
    uint32_t GenRanNumRange2(int32_t iLow, int32_t iHigh) override;
    double GenRanNumUniform() override { return GenRanNumRange(100) * 0.01; }
    bool GenShuffleArray(std::vector<uint32_t>& r_ary_uiShuffle, int32_t iLength) override;
    // The same swaps as GenShuffleArray, made on the values themselves.
    void ShuffleInPlace(std::span<int32_t> values) override;
    void ResetSeed() override {}

private:
    uint64_t NextUInt64();
    // 0 .. n - 1 from 32 random bits, for the short ranges of a permutation (bias below 2^-26).
    uint32_t Below(uint32_t n);
    // Fisher-Yates over values[0 .. n - 1] with Below's draws, two to a 64-bit word.
    template <class T>
    void Swaps(T* values, uint32_t n);

    uint64_t spare_ = 0;
    bool hasSpare_ = false;

    uint64_t state_[4] = {};
};

}  // namespace BingoMath
