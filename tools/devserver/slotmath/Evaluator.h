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
    std::vector<Round> cascade;
    int64_t cascadeWin = 0;

    int64_t Win() const { return lineWin + wayWin + scatterWin + cascadeWin; }
};

// A scene's strips laid out for drawing: every reel of every table in one array of symbol ids.
struct FlatStrips {
    explicit FlatStrips(const StripSet& strips);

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
    // win times `multiplier`.
    void Evaluate(Round& round, int64_t unit, int64_t totalBet, int32_t multiplier) const;
    // A round ready for Evaluate with room for every win it can hold.
    Round NewRound() const;

private:
    int32_t Pay(int32_t symbol, int32_t count) const {
        return pay_[static_cast<size_t>(symbol * (reels_ + 1) + count)];
    }
    bool IsWild(int32_t symbol) const { return (wildMask_ >> symbol) & 1u; }
    void EvaluateLines(Round& round, int64_t unit, int32_t multiplier) const;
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
    uint64_t wildMask_ = 0;
    std::vector<uint8_t> lineCells_;  // [line * reels + reel] cell
    std::vector<int32_t> pay_;        // [symbol * (reels + 1) + count] odds
};

}  // namespace slotmath
