#pragma once

#include "tools/devserver/slotmath/SlotMath.h"

#include <array>
#include <cstdint>
#include <vector>

namespace slotmath {

struct LineWin {
    int32_t line = 0;    // index into the line table
    int32_t symbol = 0;  // the symbol paid (a wild for a line of wilds alone)
    int32_t count = 0;   // symbols matched from the left
    int32_t odds = 0;
    int64_t win = 0;
};

struct WayWin {
    int32_t symbol = 0;
    int32_t reels = 0;  // reels matched from the left
    int32_t ways = 0;
    int32_t odds = 0;
    int64_t win = 0;
    uint64_t cells = 0;  // bit per cell that takes part
};

struct Round;

// The screens of a cascade. Cleared, it keeps its rounds and their win lists, so a chain reused from
// spin to spin allocates nothing once it has been as long.
class RoundChain {
public:
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void clear() { size_ = 0; }
    const Round& operator[](size_t index) const;
    const Round& front() const { return (*this)[0]; }
    const Round& back() const { return (*this)[size_ - 1]; }
    Round& back();
    const Round* begin() const;
    const Round* end() const;
    // A new last round: a cleared one as it was left, or a new one.
    Round& Add();

private:
    std::vector<Round> rounds_;
    size_t size_ = 0;
};

// One screen and what it pays. The win lists keep their capacity, so a round reused from spin to
// spin allocates nothing.
struct Round {
    int32_t table = 0;
    // Strip index of each reel's top row, from 0; with one-cell reels, of each cell's one row,
    // cell by cell along the rows (column c, row r at c + reels * r).
    std::array<int32_t, kMaxCells> stops{};
    std::array<uint8_t, kMaxCells> screen{};  // symbol ids, cell = reel * rows + row
    std::vector<LineWin> lineWins;
    std::vector<WayWin> wayWins;
    int32_t scatterCount = 0;
    uint64_t scatterCells = 0;
    int64_t lineWin = 0;
    int64_t wayWin = 0;
    int64_t scatterWin = 0;
    // With cascades: the screen after each clearing, the last paying nothing, and what they pay.
    RoundChain cascade;
    int64_t cascadeWin = 0;

    int64_t Win() const { return lineWin + wayWin + scatterWin + cascadeWin; }
};

inline const Round& RoundChain::operator[](size_t index) const { return rounds_[index]; }
inline Round& RoundChain::back() { return rounds_[size_ - 1]; }
inline const Round* RoundChain::begin() const { return rounds_.data(); }
inline const Round* RoundChain::end() const { return rounds_.data() + size_; }
inline Round& RoundChain::Add() {
    if (size_ == rounds_.size()) rounds_.emplace_back();
    return rounds_[size_++];
}

// A scene's strips laid out for drawing: every reel of every table in one array of symbol ids, each
// strip followed by its first rows - 1 symbols again, so that a screen reads on from its stop
// without wrapping.
struct FlatStrips {
    FlatStrips(const StripSet& strips, int32_t rows);

    std::vector<uint8_t> symbols;
    std::vector<uint32_t> offsets;  // [table * reels + reel] first symbol
    std::vector<uint32_t> lengths;  // [table * reels + reel]
    int32_t reels = 0;
};

// Evaluates screens of one title: lines left to right or ways, and the scatter, with wilds
// standing for every symbol but the scatter. Built once per title: the line cells, the pay table
// and the symbol kinds are laid out flat for the hot loop.
class Evaluator {
public:
    explicit Evaluator(const SlotMath& math);

    // The screen of `table` with each reel's top row at its stop.
    void Fill(const FlatStrips& strips, int32_t table, Round& round) const;
    // Pays the screen: lines and ways at `unit` per line or way, the scatter at `totalBet`, every
    // win times `multiplier`. Without `listWins` the win lists stay empty and only the totals are
    // kept, for a caller that reads no list.
    void Evaluate(Round& round, int64_t unit, int64_t totalBet, int32_t multiplier, bool listWins = true) const;
    // A round ready for Evaluate with room for every win it can hold.
    Round NewRound() const;

private:
    int32_t Pay(int32_t symbol, int32_t count) const {
        return pay_[static_cast<size_t>(symbol * (reels_ + 1) + count)];
    }
    // Each evaluation is written once for a screen of any size (0) and compiled again for the
    // common sizes, whose loops then run a known number of times.
    enum class Shape : uint8_t { Lines5x3, Lines5, Lines3x3, Lines, Ways5x3, Ways5x4, Ways };
    template <int32_t Reels>
    void FillWords(const FlatStrips& strips, size_t first, Round& round) const;
    template <int32_t Rows>
    void FillColumns(const FlatStrips& strips, size_t first, Round& round) const;
    template <bool List>
    void EvaluateShape(Round& round, int64_t unit, int64_t totalBet, int32_t multiplier) const;
    template <bool Ways, int32_t Reels, int32_t Rows, bool List>
    void EvaluateAs(Round& round, int64_t unit, int64_t totalBet, int32_t multiplier) const;
    template <int32_t Reels, bool List>
    void EvaluateLines(Round& round, int64_t unit, int32_t multiplier) const;
    template <int32_t Reels, int32_t Rows, bool List>
    void EvaluateWays(Round& round, int64_t unit, int32_t multiplier) const;
    // The most scatters one line crosses and the cells of the first line with that many.
    void CountScattersByLine(Round& round) const;

    int32_t rows_;
    int32_t reels_;
    int32_t symbolCount_;
    int32_t scatter_;
    bool ways_;
    bool scatterLines_;
    bool cellReels_;
    Shape shape_ = Shape::Lines;
    uint64_t wildMask_ = 0;
    // Ways: bit per symbol that pays at some count (not the scatter nor a wild), the fewest
    // symbols any of them pays for, and a bit per symbol of the title.
    uint64_t payingMask_ = 0;
    int32_t fewestPaying_ = 0;
    uint64_t symbolMask_ = 0;
    // Lines: per symbol leading a line, bit per symbol in its second cell with which the line
    // pays nothing.
    std::array<uint64_t, kMaxSymbols> deadAfter_{};
    std::vector<uint8_t> lineCells_;  // [line * reels + reel] cell
    std::vector<int32_t> pay_;        // [symbol * (reels + 1) + count] odds
};

}  // namespace slotmath
