#pragma once

#include "bingo/common/math/IRngGenerator.h"

#include <cstdint>
#include <span>
#include <vector>

namespace bingotest {

// A seeded source seen only through the interface: its calls, never its stream (it offers no
// inline draws), so a dealer that shuffles inline from a stream can be held to one that draws
// through the calls.
class InterfaceOnlySource : public BingoMath::IRngGenerator {
public:
    explicit InterfaceOnlySource(BingoMath::IRngGenerator& inner) : inner_(inner) {}
    uint32_t GenRanNumRange(int32_t n) override { return inner_.GenRanNumRange(n); }
    uint32_t GenRanNumRange2(int32_t low, int32_t high) override { return inner_.GenRanNumRange2(low, high); }
    double GenRanNumUniform() override { return inner_.GenRanNumUniform(); }
    bool GenShuffleArray(std::vector<uint32_t>& order, int32_t n) override { return inner_.GenShuffleArray(order, n); }
    void ShuffleInPlace(std::span<int32_t> values) override { inner_.ShuffleInPlace(values); }
    void ResetSeed() override {}

private:
    BingoMath::IRngGenerator& inner_;
};

}  // namespace bingotest
