#pragma once

#include <cstdint>
#include <utility>

namespace BingoMath {

// The draws of the repeatable source (xoshiro256** seeded by SplitMix64), whole in this header so
// that a program replaying them without the source's interface inlines them. Range draws take a
// 64-bit word each; permutation swaps take half a word each, the spare half kept for the next.
class SeededStream {
public:
    explicit SeededStream(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed) {
        for (auto& s : state_) s = SplitMix(seed);
        hasSpare_ = false;
    }

    uint64_t NextUInt64() {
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

    // 0 .. n - 1 by multiply-shift over 64 random bits (bias below 2^-32 for every range used);
    // 0 for n <= 1.
    uint32_t Range(int32_t n) {
        if (n <= 1) return 0;
        return static_cast<uint32_t>((static_cast<Wide>(NextUInt64()) * static_cast<uint64_t>(n)) >> 64);
    }

    // Fisher-Yates over values[0 .. n - 1], from the last position down, each swap index drawn
    // from 32 random bits: the spare half word left by an earlier shuffle first, then two swaps
    // to a word; a last odd swap leaves the next half spare.
    template <class T>
    [[gnu::always_inline]] void Shuffle(T* values, uint32_t n) {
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

private:
    __extension__ typedef unsigned __int128 Wide;

    static uint64_t SplitMix(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static uint32_t Scale(uint64_t bits32, uint32_t n) { return static_cast<uint32_t>((bits32 * n) >> 32); }

    uint64_t state_[4] = {};
    uint64_t spare_ = 0;
    bool hasSpare_ = false;
};

}  // namespace BingoMath
