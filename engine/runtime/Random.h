#pragma once

#include <cstdint>

namespace engine {

// A seedable uniform pseudo-random source (xorshift128). Not thread-safe: one owner at a time.
// Global() is the engine's shared source; it is seeded from the secure source at start-up and
// tests seed it with SetSeed for repeatable draws.
class Random {
public:
    Random();  // seeded from the secure random source
    explicit Random(uint32_t seed);

    void SetSeed(uint32_t seed);

    // In the header: a hot draw loop would otherwise pay a call per word.
    uint32_t NextUInt32() {
        const uint32_t t = state_[0] ^ (state_[0] << 11);
        state_[0] = state_[1];
        state_[1] = state_[2];
        state_[2] = state_[3];
        state_[3] = state_[3] ^ (state_[3] >> 19) ^ t ^ (t >> 8);
        return state_[3];
    }
    // min <= result < max; min itself when max <= min.
    int32_t Next(int32_t minInclusive, int32_t maxExclusive);
    // 0 <= result < max; 0 when max <= 0.
    int32_t Next(int32_t maxExclusive) { return Next(0, maxExclusive); }
    // Both ends included, as the engine's float range draw; the ends may come in either order.
    float Range(float min, float max);
    // 0 <= result < 1.
    double NextDouble();
    // 0 <= result <= 1.
    float Value();

    static Random& Global();

private:
    uint32_t state_[4];
};

}  // namespace engine
