#include "tools/devserver/slotmath/SpinRandom.h"

#include "engine/runtime/Crypto.h"

#include <span>

namespace slotmath {

namespace {

// The stream takes 32 bits of seed: both halves of a wider one count.
uint32_t Fold(uint64_t seed) { return static_cast<uint32_t>(seed ^ (seed >> 32)); }

}  // namespace

SpinRandom::SpinRandom(std::optional<uint64_t> seed)
    : seeded_(seed.has_value()), stream_(Fold(seed.value_or(0))), used_(block_.size()) {}

void SpinRandom::Refill() {
    engine::crypto::SecureRandomBytes(std::span<uint8_t>(reinterpret_cast<uint8_t*>(block_.data()), sizeof(block_)));
    used_ = 0;
}

uint64_t SpinRandom::Reject(uint64_t product, uint32_t bound) {
    const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
    while (static_cast<uint32_t>(product) < threshold) product = uint64_t{NextUInt32()} * bound;
    return product;
}

}  // namespace slotmath
