#pragma once

#include "bingo/common/math/IRngGenerator.h"

namespace BingoMath {

// The live source: range draws read 4 fresh bytes of the operating system's secure source;
// fractions and permutations use a pseudo-random generator seeded anew per call from 32 fresh
// secure bits, so nothing can be replayed from a seed. Each draw has its own buffer.
class BzRng : public IRngGenerator {
public:
    uint32_t GenRanNumRange(int32_t iNum) override;
    uint32_t GenRanNumRange2(int32_t iLow, int32_t iHigh) override;
    double GenRanNumUniform() override;
    bool GenShuffleArray(std::vector<uint32_t>& r_ary_uiShuffle, int32_t iLength) override;
    void ResetSeed() override {}

    // The range draw: |x rem max| of a secure little-endian int32 x.
    int32_t Next(int32_t max);
};

}  // namespace BingoMath
