#include "tools/devserver/slotmath/Evaluator.h"

namespace slotmath {

Evaluator::Evaluator(const SlotMath& math)
    : rows_(math.rows),
      reels_(math.reels),
      symbolCount_(static_cast<int32_t>(math.symbols.size())),
      scatter_(math.scatter),
      ways_(math.hitPattern == SlotMath::HitPattern::WaysGame) {
    for (int32_t s = 0; s < symbolCount_; ++s)
        if (math.wild[static_cast<size_t>(s)]) wildMask_ |= uint64_t{1} << s;
    for (const auto& line : math.lines)
        for (int32_t reel = 0; reel < reels_; ++reel)
            lineCells_.push_back(static_cast<uint8_t>(reel * rows_ + line[static_cast<size_t>(reel)]));
    for (const auto& odds : math.payTable) pay_.insert(pay_.end(), odds.begin(), odds.end());
}

Round Evaluator::NewRound() const {
    Round round;
    round.lineWins.reserve(lineCells_.size() / static_cast<size_t>(reels_ > 0 ? reels_ : 1));
    round.wayWins.reserve(static_cast<size_t>(symbolCount_));
    return round;
}

void Evaluator::Fill(const StripSet& strips, int32_t table, Round& round) const {
    round.table = table;
    const auto& reels = strips.tables[static_cast<size_t>(table)];
    for (int32_t reel = 0; reel < reels_; ++reel) {
        const auto& strip = reels[static_cast<size_t>(reel)];
        const size_t length = strip.size();
        size_t position = static_cast<size_t>(round.stops[static_cast<size_t>(reel)]);
        for (int32_t row = 0; row < rows_; ++row) {
            round.screen[static_cast<size_t>(reel * rows_ + row)] = static_cast<uint8_t>(strip[position]);
            if (++position == length) position = 0;
        }
    }
}

void Evaluator::Evaluate(Round& round, int64_t unit, int64_t totalBet, int32_t multiplier) const {
    round.lineWins.clear();
    round.wayWins.clear();
    round.lineWin = round.wayWin = round.scatterWin = 0;
    round.scatterCount = 0;
    round.scatterCells = 0;
    if (scatter_ >= 0) {
        const int32_t cells = rows_ * reels_;
        for (int32_t cell = 0; cell < cells; ++cell)
            if (round.screen[static_cast<size_t>(cell)] == scatter_) {
                ++round.scatterCount;
                round.scatterCells |= uint64_t{1} << cell;
            }
        const int32_t counted = round.scatterCount < reels_ ? round.scatterCount : reels_;
        round.scatterWin = int64_t{Pay(scatter_, counted)} * totalBet * multiplier;
    }
    if (ways_)
        EvaluateWays(round, unit, multiplier);
    else
        EvaluateLines(round, unit, multiplier);
}

void Evaluator::EvaluateLines(Round& round, int64_t unit, int32_t multiplier) const {
    const size_t lineCount = lineCells_.size() / static_cast<size_t>(reels_);
    const uint8_t* screen = round.screen.data();
    for (size_t line = 0; line < lineCount; ++line) {
        const uint8_t* cells = &lineCells_[line * static_cast<size_t>(reels_)];
        const int32_t first = screen[cells[0]];
        if (first == scatter_) continue;
        // A run of wilds pays as wilds or as the symbol that follows it, whichever pays more.
        int32_t wilds = 0;
        while (wilds < reels_ && IsWild(screen[cells[wilds]])) ++wilds;
        int32_t symbol = wilds < reels_ ? screen[cells[wilds]] : first;
        int32_t count = wilds;
        if (symbol != scatter_ && wilds < reels_) {
            count = wilds + 1;
            while (count < reels_ && (screen[cells[count]] == symbol || IsWild(screen[cells[count]]))) ++count;
        }
        int32_t odds = symbol == scatter_ ? 0 : Pay(symbol, count);
        if (wilds > 0 && Pay(first, wilds) > odds) {
            symbol = first;
            count = wilds;
            odds = Pay(first, wilds);
        }
        if (odds == 0) continue;
        const int64_t win = int64_t{odds} * unit * multiplier;
        round.lineWins.push_back({static_cast<int32_t>(line), symbol, count, odds, win});
        round.lineWin += win;
    }
}

void Evaluator::EvaluateWays(Round& round, int64_t unit, int32_t multiplier) const {
    const uint8_t* screen = round.screen.data();
    for (int32_t symbol = 0; symbol < symbolCount_; ++symbol) {
        if (symbol == scatter_ || IsWild(symbol)) continue;
        int32_t ways = 1;
        int32_t reels = 0;
        uint64_t cells = 0;
        for (int32_t reel = 0; reel < reels_; ++reel) {
            int32_t matches = 0;
            for (int32_t row = 0; row < rows_; ++row) {
                const int32_t cell = reel * rows_ + row;
                if (screen[cell] == symbol || IsWild(screen[cell])) {
                    ++matches;
                    cells |= uint64_t{1} << cell;
                }
            }
            if (matches == 0) break;
            ways *= matches;
            ++reels;
        }
        const int32_t odds = Pay(symbol, reels);
        if (odds == 0) continue;
        const int64_t win = int64_t{odds} * ways * unit * multiplier;
        round.wayWins.push_back({symbol, reels, ways, odds, win, cells});
        round.wayWin += win;
    }
}

}  // namespace slotmath
