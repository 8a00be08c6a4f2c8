#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/SeededStream.h"

#include <typeinfo>

namespace BingoMath {

// A repeatable source for tests and simulation: the same draws from the same seed. Uniform like
// the live source, and fast enough to play millions of rounds.
class SeededRng : public IRngGenerator {
public:
    explicit SeededRng(uint64_t seed) : stream_(seed) {}

    void SetSeed(uint64_t seed) { stream_.Seed(seed); }

    uint32_t GenRanNumRange(int32_t iNum) override { return stream_.Range(iNum); }
    uint32_t GenRanNumRange2(int32_t iLow, int32_t iHigh) override;
    double GenRanNumUniform() override { return GenRanNumRange(100) * 0.01; }
    bool GenShuffleArray(std::vector<uint32_t>& r_ary_uiShuffle, int32_t iLength) override;
    // The same swaps as GenShuffleArray, made on the values themselves.
    void ShuffleInPlace(std::span<int32_t> values) override;
    void ResetSeed() override {}
    SeededStream* InlineDraws() override { return &stream_; }
    // Both bounds included; a source built on this one may draw its ranges otherwise.
    int32_t InlineRange2Extent() override { return typeid(*this) == typeid(SeededRng) ? 1 : -1; }

    // The draws as they stand, for a program that replays them without this interface.
    const SeededStream& Stream() const { return stream_; }

private:
    SeededStream stream_;
};

}  // namespace BingoMath
