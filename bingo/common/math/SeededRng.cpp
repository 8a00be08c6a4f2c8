#include "bingo/common/math/SeededRng.h"

#include <algorithm>

namespace BingoMath {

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
    if (iNum <= 1) return 0;
    // Multiply-shift over 64 random bits: bias below 2^-32 for every range used here.
    const auto wide = static_cast<Wide>(NextUInt64()) * static_cast<uint64_t>(iNum);
    return static_cast<uint32_t>(wide >> 64);
}

uint32_t SeededRng::GenRanNumRange2(int32_t iLow, int32_t iHigh) {
    if (iHigh < 1) return 0;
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
    return static_cast<uint32_t>((static_cast<uint64_t>(bits) * n) >> 32);
}

namespace {
uint32_t Scale(uint64_t bits32, uint32_t n) { return static_cast<uint32_t>((bits32 * n) >> 32); }
}  // namespace

// Draw for draw what Below gives, without its branch per swap: the spare half word left by an
// earlier shuffle is used first, and a last odd swap leaves the next one spare.
template <class T>
void SeededRng::Swaps(T* values, uint32_t n) {
    uint32_t i = n;
    if (i > 1 && hasSpare_) {
        std::swap(values[i - 1], values[Scale(spare_ >> 32, i)]);
        hasSpare_ = false;
        --i;
    }
    for (; i > 2; i -= 2) {
        const uint64_t bits = NextUInt64();
        std::swap(values[i - 1], values[Scale(bits & 0xFFFFFFFFu, i)]);
        std::swap(values[i - 2], values[Scale(bits >> 32, i - 1)]);
    }
    if (i == 2) {
        spare_ = NextUInt64();
        hasSpare_ = true;
        std::swap(values[1], values[Scale(spare_ & 0xFFFFFFFFu, 2)]);
    }
}

bool SeededRng::GenShuffleArray(std::vector<uint32_t>& r_ary_uiShuffle, int32_t iLength) {
    const auto n = static_cast<uint32_t>(std::max(iLength, 0));
    r_ary_uiShuffle.resize(n);
    for (uint32_t i = 0; i < n; ++i) r_ary_uiShuffle[i] = i;
    Swaps(r_ary_uiShuffle.data(), n);
    return true;
}

void SeededRng::ShuffleInPlace(std::span<int32_t> values) {
    Swaps(values.data(), static_cast<uint32_t>(values.size()));
}

}  // namespace BingoMath
