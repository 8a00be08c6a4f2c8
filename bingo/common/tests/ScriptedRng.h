#pragma once

#include "bingo/common/math/IRngGenerator.h"

#include <deque>
#include <numeric>
#include <stdexcept>

namespace bingotest {

// A source that answers from a script: range draws (GenRanNumRange2 adds its low bound to the
// scripted value) and fractions in order; permutations are the identity. Running dry is a test
// failure.
class ScriptedRng : public BingoMath::IRngGenerator {
public:
    std::deque<uint32_t> ranges;
    std::deque<double> uniforms;
    std::deque<std::vector<uint32_t>> permutations;

    uint32_t GenRanNumRange(int32_t) override { return Pop(ranges); }
    uint32_t GenRanNumRange2(int32_t iLow, int32_t iHigh) override { return iHigh < 1 ? 0 : iLow + Pop(ranges); }
    double GenRanNumUniform() override { return Pop(uniforms); }
    bool GenShuffleArray(std::vector<uint32_t>& a, int32_t n) override {
        if (!permutations.empty()) {
            a = Pop(permutations);
            return true;
        }
        a.resize(static_cast<size_t>(n));
        std::iota(a.begin(), a.end(), 0u);
        return true;
    }
    void ResetSeed() override {}

private:
    template <class T>
    static T Pop(std::deque<T>& q) {
        if (q.empty()) throw std::logic_error("scripted source ran dry");
        T v = q.front();
        q.pop_front();
        return v;
    }
};

}  // namespace bingotest
