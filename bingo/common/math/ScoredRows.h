#pragma once

#include "bingo/common/math/PayTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace BingoMath {

// A pay table's scored rows (those with bFlag), compiled once for scoring by masks: bit r of a row
// set stands for scored row r, in table order. The rows a mark mask completes or leaves one cell
// short are looked up by halves of the mask; the independent rows of a set and the summed prizes
// of a set are looked up a byte of the set at a time. Shared by every card of equal rows.
class ScoredRows {
public:
    using Rows = uint32_t;
    static constexpr size_t kMaxRows = 32;

    struct Row {
        int32_t code = 0, id = 0, prize = 0;
        bool trigger = false;  // completes the bonus game
        Rows covered = 0;      // the rows whose cells this row holds, itself too
    };

    // The compiled rows of the table, built on first use and kept for the program's life; throws
    // std::invalid_argument for a table scoring more than kMaxRows rows.
    static const ScoredRows& Of(const PayTable& table);

    size_t Count() const { return rows_.size(); }
    const Row& At(size_t r) const { return rows_[r]; }
    Rows TriggerRows() const { return triggerRows_; }
    Rows BingoRows() const { return bingoRows_; }

    // The rows a mask of marked cells completes, and those it leaves one cell short.
    void Found(int32_t code, Rows& won, Rows& oneShort) const {
        const HalfRows& low = low_[static_cast<size_t>(code) & ((1u << kLowBits) - 1)];
        const HalfRows& high = high_[static_cast<size_t>(code) >> kLowBits & ((1u << (15 - kLowBits)) - 1)];
        won = low.complete & high.complete;
        oneShort = (low.oneShort & high.complete) | (low.complete & high.oneShort);
    }
    // The rows of the set that no row of the set strictly holds. Walking the kept rows from the
    // last and dropping what each strictly holds gives the same: a row dropped on the way is held
    // by a kept later row, which holds what it holds.
    Rows Independent(Rows rows) const {
        return rows & ~(held_[0][rows & 0xFF] | held_[1][rows >> 8 & 0xFF] | held_[2][rows >> 16 & 0xFF] |
                        held_[3][rows >> 24]);
    }
    int64_t PrizeOf(Rows rows) const {
        return int64_t{prizes_[0][rows & 0xFF]} + prizes_[1][rows >> 8 & 0xFF] + prizes_[2][rows >> 16 & 0xFF] +
               prizes_[3][rows >> 24];
    }
    // The most one card can win, in pay units: the prizes of the independent rows that the best of
    // every marking of its 15 cells completes.
    int64_t MostPrize() const;

private:
    explicit ScoredRows(const PayTable& table);
    bool SameRows(const PayTable& table) const;

    static constexpr uint32_t kLowBits = 7;  // low half: cells 8 to 14
    struct HalfRows {
        Rows complete = 0, oneShort = 0;
    };

    std::vector<Row> rows_;
    int32_t bingoPattern_ = -1;
    Rows triggerRows_ = 0, bingoRows_ = 0;
    std::array<HalfRows, 1u << kLowBits> low_{};
    std::array<HalfRows, 1u << (15 - kLowBits)> high_{};
    // Per byte of a row set: the rows its rows strictly hold, and their summed prizes.
    std::array<std::array<Rows, 256>, 4> held_{};
    std::array<std::array<int32_t, 256>, 4> prizes_{};
};

}  // namespace BingoMath
