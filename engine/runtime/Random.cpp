#include "engine/runtime/Random.h"

#include "engine/runtime/Crypto.h"

#include <array>
#include <span>

namespace engine {

Random::Random() {
    std::array<uint8_t, 4> bytes{};
    crypto::SecureRandomBytes(bytes);
    SetSeed(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24);
}

Random::Random(uint32_t seed) { SetSeed(seed); }

void Random::SetSeed(uint32_t seed) {
    // Knuth's multiplicative spread keeps the state non-zero for every seed.
    state_[0] = seed;
    for (int i = 1; i < 4; ++i)
        state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<uint32_t>(i);
}

int32_t Random::Next(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    uint32_t limit = UINT32_MAX - (UINT32_MAX % span + 1) % span;
    uint32_t draw;
    do {
        draw = NextUInt32();
    } while (draw > limit);
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + draw % span);
}

float Random::Value() {
    // 2^24 + 1 equally spaced values from 0 to 1, both included.
    uint32_t draw;
    do {
        draw = NextUInt32() >> 7;
    } while (draw > (1u << 24));
    return static_cast<float>(draw) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) {
    float t = Value();
    float result = min + (max - min) * t;
    // Rounding may step past an end; clamp to the closed interval.
    float lo = min < max ? min : max;
    float hi = min < max ? max : min;
    return result < lo ? lo : result > hi ? hi : result;
}

double Random::NextDouble() {
    uint64_t high = NextUInt32() >> 5;
    uint64_t low = NextUInt32() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

Random& Random::Global() {
    static Random global;
    return global;
}

}  // namespace engine
