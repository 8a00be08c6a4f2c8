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

uint32_t SpinRandom::NextUInt32() {
    if (seeded_) return stream_.NextUInt32();
    if (used_ == block_.size()) {
        engine::crypto::SecureRandomBytes(
            std::span<uint8_t>(reinterpret_cast<uint8_t*>(block_.data()), sizeof(block_)));
        used_ = 0;
    }
    return block_[used_++];
}

uint32_t SpinRandom::Below(uint32_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject: a low part below the threshold would favour some results.
    uint64_t product = uint64_t{NextUInt32()} * bound;
    if (static_cast<uint32_t>(product) < bound) {
        const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
        while (static_cast<uint32_t>(product) < threshold) product = uint64_t{NextUInt32()} * bound;
    }
    return static_cast<uint32_t>(product >> 32);
}

}  // namespace slotmath
