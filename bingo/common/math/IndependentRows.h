#pragma once

#include "bingo/common/math/ScoredRows.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace BingoMath {

// The independent won and one-short rows of every mark mask, for one table's rows: a scoring reads
// them in one load instead of the half look-ups and the reductions. Each mask's entry is the won
// set in its low half and the one-short set in its high half, packed as narrow as the rows allow
// (4, 6 or 8 bytes), read as one unaligned word.
class IndependentRows {
public:
    using Rows = ScoredRows::Rows;
    static constexpr int32_t kCells = 15;

    explicit IndependentRows(const ScoredRows& table);
    // Built on first use for each compiled rows and kept for the program's life, as they are.
    static const IndependentRows& Of(const ScoredRows& table);

    // Brings a mask's entry in ahead of its scoring.
    void Prefetch(int32_t code) const { __builtin_prefetch(bytes_.data() + Offset(code)); }
    // The independent rows the marks complete and those they leave one cell short.
    void Found(int32_t code, Rows& won, Rows& oneShort) const {
        uint64_t entry = 0;
        std::memcpy(&entry, bytes_.data() + Offset(code), 8);
        won = static_cast<Rows>(entry & mask_);
        oneShort = static_cast<Rows>(entry >> half_ & mask_);
    }

private:
    size_t Offset(int32_t code) const { return (static_cast<size_t>(code) & ((1u << kCells) - 1)) * width_; }

    const ScoredRows* rows_;
    uint32_t width_, half_;
    uint64_t mask_;
    std::vector<uint8_t> bytes_;
};

}  // namespace BingoMath
