#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace MathDLL_QLV002::Core {

// The cards in play of a round as one flat look-up: per number 1 to 90, the cards in play holding
// it (bit k for card k) and its cell on each, so a ball finds the cards it marks at once. Built
// for the cards in play and their numbers as they were then; it holds only cards whose numbers
// are each in 1 to 90 and on one cell (Flat() false otherwise: the callers mark card by card).
class RoundCards {
public:
    static constexpr size_t kCards = 20;
    static constexpr size_t kCells = 15;
    static constexpr int32_t kBalls = 90;

    // Whether the look-up stands for these cards in play and their numbers' version.
    bool BuiltFor(uint32_t cards, uint64_t version) const { return built_ && cards_ == cards && version_ == version; }
    bool Flat() const { return flat_; }
    // Rebuilds it for the cards in play; numbersOf(k) gives card k's fifteen numbers by cell, and
    // repeats(k) whether one of them stands on two of its cells.
    template <class NumbersOf, class Repeats>
    void Build(uint32_t cards, uint64_t version, NumbersOf&& numbersOf, Repeats&& repeats) {
        built_ = true;
        cards_ = cards;
        version_ = version;
        flat_ = true;
        holders_.fill(0);
        for (uint32_t p = cards; p != 0; p &= p - 1) {
            const auto k = static_cast<size_t>(std::countr_zero(p));
            if (repeats(k)) flat_ = false;
            const auto& numbers = numbersOf(k);
            for (size_t c = 0; c < kCells; ++c) {
                const int32_t n = numbers[c];
                if (n < 1 || n > kBalls) {
                    flat_ = false;
                    continue;
                }
                holders_[static_cast<size_t>(n)] |= 1u << k;
                cellOf_[static_cast<size_t>(n)][k] = static_cast<uint8_t>(c);
            }
        }
    }
    // The cards in play holding the number (0 outside 1 to 90).
    uint32_t Holders(int32_t n) const {
        return static_cast<uint32_t>(n) <= static_cast<uint32_t>(kBalls) ? holders_[static_cast<size_t>(n)] : 0;
    }
    // The cell of a number on a card holding it.
    size_t CellOf(int32_t n, size_t card) const { return cellOf_[static_cast<size_t>(n)][card]; }

private:
    bool built_ = false, flat_ = false;
    uint32_t cards_ = 0;
    uint64_t version_ = 0;
    std::array<uint32_t, kBalls + 1> holders_{};
    std::array<std::array<uint8_t, kCards>, kBalls + 1> cellOf_{};
};

}  // namespace MathDLL_QLV002::Core
