#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace BingoMath {

// Bits set in v (popcount is not one instruction on every target this builds for).
inline int32_t BitCount(uint64_t v) {
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    return static_cast<int32_t>((((v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full) * 0x0101010101010101ull) >> 56);
}

// The drawn numbers 1..128 as a set (bit n - 1 for number n), gathered once per scoring so that
// every card is marked from it instead of walking the ball list per card.
struct BallSet {
    uint64_t low = 0, high = 0;
    // Balls of a number in 1..128 in the list the set was gathered from, repeats included.
    uint32_t inRange = 0;

    static BallSet Of(const int32_t* balls, size_t count) {
        // Gathered in registers, with masks and not a branch: which half a ball falls in is as
        // good as random to a predictor.
        BallSet set;
        uint32_t inRange = 0;
        uint64_t low = 0, high = 0;
        for (size_t i = 0; i < count; ++i) {
            const auto b = static_cast<uint32_t>(balls[i] - 1);
            const uint64_t ok = b < 128;
            const uint64_t bit = ok << (b & 63);
            const uint64_t inHigh = (b >> 6) & 1;
            low |= bit & (inHigh - 1);
            high |= bit & (0 - inHigh);
            inRange += static_cast<uint32_t>(ok);
        }
        set.low = low;
        set.high = high;
        set.inRange = inRange;
        return set;
    }
    bool Has(int32_t number) const {
        const auto b = static_cast<uint32_t>(number - 1);
        return b < 128 && (((b < 64 ? low : high) >> (b & 63)) & 1) != 0;
    }
    // Some number stands in the list more than once.
    bool HasRepeats() const {
        return static_cast<uint32_t>(BitCount(low) + BitCount(high)) != inRange;
    }
};

// A card's fifteen cells as the marks a ball set gives them: cell c is bit 14 - c of the code.
// A number held by two cells marks the first of them only, as ball-by-ball marking does.
class CardCells {
public:
    static constexpr size_t kCells = 15;

    // Numbers outside 1..maxNumber mark no cell.
    void Set(const int32_t* numbers, int32_t maxNumber) {
        Clear();
        for (size_t c = 0; c < kCells; ++c) {
            const int32_t n = numbers[c];
            if (n < 1 || n > maxNumber || n > 128) continue;
            bool first = true;
            for (size_t d = 0; d < c; ++d) first = first && numbers[d] != n;
            if (!first) continue;
            at_[c] = static_cast<uint8_t>(n - 1);
            markable_ |= 1u << (14 - c);
        }
    }
    void Clear() {
        at_ = {};
        markable_ = 0;
    }
    // The cells whose number is in the set. A test per cell and no branch: whether a cell is
    // drawn is as good as random to a predictor, and a loop over the drawn ones mispredicts its
    // exit every time.
    uint32_t Marks(const BallSet& set) const {
        uint32_t code = 0;
        for (size_t c = 0; c < kCells; ++c) {
            const uint32_t at = at_[c];
            const uint64_t word = at < 64 ? set.low : set.high;
            code |= static_cast<uint32_t>((word >> (at & 63)) & 1) << (14 - c);
        }
        return code & markable_;
    }

private:
    // Per cell, its number - 1 (0 for a cell no number marks, masked off by markable_).
    std::array<uint8_t, kCells> at_{};
    uint32_t markable_ = 0;
};

}  // namespace BingoMath
