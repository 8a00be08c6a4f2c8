/*
 * Repeatable random source: one seed fills the four state words, and the same seed with the same
 * order of calls gives the same numbers. Ranges are scaled by multiply and shift. Shuffles draw
 * through Below, which gets two draws from one 64-bit output, so the kept upper half is part of
 * the state too.
 */
#include "bingo/quenmoor/math/SeededRng.h"

#include <algorithm>

namespace MathDLL_QLV003::Rng {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
__extension__ typedef unsigned __int128 Wide;
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void SeededRng::SetSeed(uint64_t seed) {
    for (auto& s : state_) s = SplitMix(seed);
    // Otherwise the first Below after reseeding would still use the old stream.
    hasSpare_ = false;
}

// xoshiro256**.
uint64_t SeededRng::NextUInt64() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

uint32_t SeededRng::GenRanNumRange(int32_t iNum) {
    // Returns without a draw, so the stream does not advance.
    if (iNum <= 1) return 0;
    // Multiply-shift over 64 random bits: bias below 2^-32 for every range used here.
    const auto wide = static_cast<Wide>(NextUInt64()) * static_cast<uint64_t>(iNum);
    return static_cast<uint32_t>(wide >> 64);
}

uint32_t SeededRng::GenRanNumRange2(int32_t iLow, int32_t iHigh) {
    if (iHigh < 1) return 0;
    // Both ends are included: 1 and 12 choose among 12 values.
    return static_cast<uint32_t>(iLow) + GenRanNumRange(iHigh - iLow + 1);
}

uint32_t SeededRng::Below(uint32_t n) {
    uint32_t bits;
    if (hasSpare_) {
        bits = static_cast<uint32_t>(spare_ >> 32);
        hasSpare_ = false;
    } else {
        spare_ = NextUInt64();
        bits = static_cast<uint32_t>(spare_);
        hasSpare_ = true;
    }
    // With n = 6, bits of 2^31 give 3; the result stays below n.
    return static_cast<uint32_t>((static_cast<uint64_t>(bits) * n) >> 32);
}

bool SeededRng::GenShuffleArray(std::vector<uint32_t>& r_ary_uiShuffle, int32_t iLength) {
    const auto n = static_cast<uint32_t>(std::max(iLength, 0));
    r_ary_uiShuffle.resize(n);
    for (uint32_t i = 0; i < n; ++i) r_ary_uiShuffle[i] = i;
    for (uint32_t i = n; i > 1; --i) std::swap(r_ary_uiShuffle[i - 1], r_ary_uiShuffle[Below(i)]);
    return true;
}

}  // namespace MathDLL_QLV003::Rng
