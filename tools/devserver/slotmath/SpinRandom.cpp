#include "tools/devserver/slotmath/SpinRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace slotmath {

namespace {

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

SpinRandom::SpinRandom(std::optional<uint64_t> seed) : seeded_(seed.has_value()) {
    if (seeded_) {
        uint64_t mix = *seed;
        for (uint64_t& word : state_) word = SplitMix(mix);
    } else {
        used_ = block_.size();
    }
}

void SpinRandom::Refill() {
    if (RAND_bytes(reinterpret_cast<unsigned char*>(block_.data()), static_cast<int>(sizeof(block_))) != 1)
        throw std::runtime_error("the secure random source failed");
    used_ = 0;
}

uint64_t SpinRandom::NextUInt64() {
    if (!seeded_) {
        if (used_ == block_.size()) Refill();
        return block_[used_++];
    }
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

uint32_t SpinRandom::Below(uint32_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject: the low part below the threshold would favour some results.
    uint64_t product = (NextUInt64() >> 32) * bound;
    if (static_cast<uint32_t>(product) < bound) {
        const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        while (static_cast<uint32_t>(product) < threshold) product = (NextUInt64() >> 32) * bound;
    }
    return static_cast<uint32_t>(product >> 32);
}

}  // namespace slotmath
