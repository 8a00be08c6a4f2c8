/*
 * Supplies the words behind the header's inline draws and builds weighted and cell picks on them.
 * An unseeded source takes words from a block that Refill renews, a seeded one steps its stream,
 * and Below passes doubtful products to Reject. Changing the number or order of draws changes what
 * a seed replays.
 */
#include "tools/devserver/slotmath/SpinRandom.h"

#include "engine/runtime/Crypto.h"

#include <algorithm>
#include <array>
#include <span>

namespace slotmath {

namespace {

// The stream takes 32 bits of seed: both halves of a wider one count.
uint32_t Fold(uint64_t seed) { return static_cast<uint32_t>(seed ^ (seed >> 32)); }

}  // namespace

// The block starts as used up, so the first unseeded draw refills it instead of returning zeros.
SpinRandom::SpinRandom(std::optional<uint64_t> seed)
    : seeded_(seed.has_value()), stream_(Fold(seed.value_or(0))), used_(block_.size()) {}

void SpinRandom::Refill() {
    engine::crypto::SecureRandomBytes(std::span<uint8_t>(reinterpret_cast<uint8_t*>(block_.data()), sizeof(block_)));
    used_ = 0;
}

uint64_t SpinRandom::Reject(uint64_t product, uint32_t bound) {
    // This is 2^32 mod bound: for 10 it is 6, so low parts 0 to 5 are redrawn.
    const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
    while (static_cast<uint32_t>(product) < threshold) product = uint64_t{NextUInt32()} * bound;
    return product;
}

int32_t DrawWeighted(SpinRandom& random, std::span<const int32_t> weights) {
    uint32_t total = 0;
    for (int32_t weight : weights) total += static_cast<uint32_t>(weight);
    uint32_t draw = random.Below(total);
    // With weights 2, 0, 3 a draw of 3 leaves 1, passes the 0 and gives index 2.
    for (size_t i = 0; i < weights.size(); ++i) {
        if (draw < static_cast<uint32_t>(weights[i])) return static_cast<int32_t>(i);
        draw -= static_cast<uint32_t>(weights[i]);
    }
    return static_cast<int32_t>(weights.size()) - 1;
}

uint64_t DrawCells(SpinRandom& random, int32_t count, uint64_t taken, int32_t cells) {
    std::array<int32_t, 64> free{};
    size_t size = 0;
    for (int32_t cell = 0; cell < cells && cell < 64; ++cell)
        if (!((taken >> cell) & 1u)) free[size++] = cell;
    uint64_t drawn = 0;
    for (int32_t i = 0; i < count && size > 0; ++i) {
        const size_t at = random.Below(static_cast<uint32_t>(size));
        drawn |= uint64_t{1} << free[at];
        // The cells after it move up, as the list of free cells keeps its order.
        std::copy(free.begin() + static_cast<std::ptrdiff_t>(at) + 1, free.begin() + static_cast<std::ptrdiff_t>(size),
                  free.begin() + static_cast<std::ptrdiff_t>(at));
        --size;
    }
    return drawn;
}

}  // namespace slotmath
