/*
 * Draws random numbers from fresh secure bytes: ranges use them directly, while fractions and
 * permutations seed a throwaway generator with them.
 */
#include "bingo/common/math/BzRng.h"

#include "engine/runtime/Crypto.h"
#include "engine/runtime/Random.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace BingoMath {

namespace {
uint32_t FreshSeed() {
    std::array<uint8_t, 4> rb{};
    engine::crypto::SecureRandomBytes(rb);
    return static_cast<uint32_t>(rb[0]) | static_cast<uint32_t>(rb[1]) << 8 | static_cast<uint32_t>(rb[2]) << 16 |
           static_cast<uint32_t>(rb[3]) << 24;
}
}  // namespace

// max must not be 0. Taking the remainder first keeps the lowest int32 out of abs; x = -7 with max
// = 5 gives -2, then 2.
int32_t BzRng::Next(int32_t max) {
    const auto x = static_cast<int32_t>(FreshSeed());
    // The remainder keeps the sign of x; folding it away keeps the draw uniform.
    return std::abs(x % max);
}

uint32_t BzRng::GenRanNumRange(int32_t iNum) { return static_cast<uint32_t>(Next(iNum)); }

// Both ends are included: 3 to 7 adds 0..4 to 3. A high end below 1 gives 0 without a draw.
uint32_t BzRng::GenRanNumRange2(int32_t iLow, int32_t iHigh) {
    if (iHigh < 1) return 0;
    return static_cast<uint32_t>(iLow + Next(iHigh - iLow + 1));
}

double BzRng::GenRanNumUniform() {
    engine::Random generator(FreshSeed());
    return generator.Next(100) * 0.01;
}

bool BzRng::GenShuffleArray(std::vector<uint32_t>& r_ary_uiShuffle, int32_t iLength) {
    engine::Random generator(FreshSeed());
    const auto n = static_cast<size_t>(std::max(iLength, 0));
    std::vector<uint32_t> keys(n);
    for (auto& key : keys) key = generator.NextUInt32() >> 1;
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    // Sorting the indices by random key makes the permutation: keys 9, 4, 7 give 1, 2, 0, and
    // equal keys keep index order.
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return keys[a] < keys[b]; });
    r_ary_uiShuffle = std::move(order);
    return true;
}

}  // namespace BingoMath
