#pragma once

#include "engine/runtime/Random.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace slotmath {

// The source of every draw of a round. Unseeded it reads the secure source (a block at a time);
// seeded it is the engine's repeatable stream, so a seeded server or simulator run deals the same
// rounds again. Not thread-safe: one owner at a time.
class SpinRandom {
public:
    explicit SpinRandom(std::optional<uint64_t> seed = std::nullopt);

    // Both draws are in the header: a spin draws a word per reel, and a call per word would cost
    // a good share of it.
    uint32_t NextUInt32() {
        if (seeded_) return stream_.NextUInt32();
        if (used_ == block_.size()) Refill();
        return block_[used_++];
    }
    // 0 <= result < bound, without bias; 0 when bound is 0.
    uint32_t Below(uint32_t bound) {
        if (bound == 0) return 0;
        // Lemire's multiply-and-reject: a low part below the threshold would favour some results.
        uint64_t product = uint64_t{NextUInt32()} * bound;
        if (static_cast<uint32_t>(product) < bound) [[unlikely]]
            product = Reject(product, bound);
        return static_cast<uint32_t>(product >> 32);
    }
    // `count` draws, the k-th below bounds[k mod bounds.size()], into `draws`: a round's stops. The
    // seeded stream draws them from a copy of its state, which stays in registers between draws.
    void BelowEach(std::span<const uint32_t> bounds, int32_t count, int32_t* draws) {
        if (!seeded_) {
            Draw(*this, bounds, count, draws);
            return;
        }
        engine::Random stream = stream_;
        Draw(stream, bounds, count, draws);
        stream_ = stream;
    }
    bool Seeded() const { return seeded_; }

private:
    template <class Source>
    static void Draw(Source& source, std::span<const uint32_t> bounds, int32_t count, int32_t* draws) {
        const size_t columns = bounds.size();
        // Five reels of a column each is the common round: its loop then runs a known number of times.
        if (count == 5 && columns == 5) return DrawEach<5>(source, bounds.data(), draws);
        for (int32_t k = 0, column = 0; k < count; ++k) {
            draws[k] = static_cast<int32_t>(DrawBelow(source, bounds[static_cast<size_t>(column)]));
            if (static_cast<size_t>(++column) == columns) column = 0;
        }
    }
    template <int32_t Count, class Source>
    static void DrawEach(Source& source, const uint32_t* bounds, int32_t* draws) {
        for (int32_t k = 0; k < Count; ++k) draws[k] = static_cast<int32_t>(DrawBelow(source, bounds[k]));
    }
    template <class Source>
    static uint32_t DrawBelow(Source& source, uint32_t bound) {
        uint64_t product = uint64_t{source.NextUInt32()} * bound;
        if (static_cast<uint32_t>(product) < bound) [[unlikely]] {
            const uint32_t threshold = static_cast<uint32_t>(-bound) % bound;
            while (static_cast<uint32_t>(product) < threshold) product = uint64_t{source.NextUInt32()} * bound;
        }
        return static_cast<uint32_t>(product >> 32);
    }
    // The next block of secure words.
    void Refill();
    // Draws again while the product's low part is below the threshold.
    uint64_t Reject(uint64_t product, uint32_t bound);

    bool seeded_;
    engine::Random stream_;
    std::array<uint32_t, 128> block_{};  // secure words not yet used
    size_t used_ = 0;
};

// An index drawn by `weights`, which hold at least one that is not 0; a weight of 0 is never drawn.
int32_t DrawWeighted(SpinRandom& random, std::span<const int32_t> weights);
// `count` cells below `cells` (at most 64) drawn from those not in `taken`, bit per cell (fewer
// when fewer are free).
uint64_t DrawCells(SpinRandom& random, int32_t count, uint64_t taken, int32_t cells);

}  // namespace slotmath
