#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace BingoMath {

// Which of up to 32 patterns of 15 cells a card's marks complete, and which they leave exactly
// one cell short, looked up in two small tables instead of tested pattern by pattern. A pattern
// is complete when both halves of the marks complete it, one short when one half is one short
// and the other complete. Low half: bits 0..6, high half: bits 7..14.
class PatternHalves {
public:
    struct Outcome {
        uint32_t complete = 0, oneShort = 0;
    };

    PatternHalves() = default;
    template <class Masks>
    explicit PatternHalves(const Masks& masks) {
        Fill(low_, masks, 0, 7);
        Fill(high_, masks, 7, 8);
    }

    Outcome Of(int32_t code) const {
        const Outcome& lo = low_[static_cast<size_t>(code & 0x7F)];
        const Outcome& hi = high_[static_cast<size_t>((code >> 7) & 0xFF)];
        return {lo.complete & hi.complete, (lo.oneShort & hi.complete) | (lo.complete & hi.oneShort)};
    }

private:
    template <class Halves, class Masks>
    static void Fill(Halves& halves, const Masks& masks, int32_t shift, int32_t bits) {
        for (int32_t v = 0; v < (1 << bits); ++v) {
            size_t p = 0;
            for (const auto mask32 : masks) {
                const int32_t mask = (static_cast<int32_t>(mask32) >> shift) & ((1 << bits) - 1);
                const int32_t missing = mask & ~v;
                if (missing == 0)
                    halves[static_cast<size_t>(v)].complete |= 1u << p;
                else if ((missing & (missing - 1)) == 0)
                    halves[static_cast<size_t>(v)].oneShort |= 1u << p;
                ++p;
            }
        }
    }

    std::array<Outcome, 128> low_{};
    std::array<Outcome, 256> high_{};
};

// The sum of the prizes of a set of up to 18 patterns (bit p for pattern p), from two tables of
// nine patterns each instead of a loop over the set, whose length a predictor cannot know.
class PrizeSums {
public:
    PrizeSums() = default;
    template <class Prizes>
    explicit PrizeSums(const Prizes& prizes) {
        size_t p = 0;
        for (const auto prize : prizes) {
            if (p >= 2 * kHalf) break;
            auto& table = p < kHalf ? low_ : high_;
            const size_t bit = p % kHalf;
            for (size_t set = 0; set < table.size(); ++set)
                if ((set >> bit & 1) != 0) table[set] += static_cast<int64_t>(prize);
            ++p;
        }
    }
    int64_t Of(uint32_t set) const {
        return low_[set & ((1u << kHalf) - 1)] + high_[(set >> kHalf) & ((1u << kHalf) - 1)];
    }

private:
    static constexpr size_t kHalf = 9;
    std::array<int64_t, size_t{1} << kHalf> low_{}, high_{};
};

}  // namespace BingoMath
