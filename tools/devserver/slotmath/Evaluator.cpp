#include "tools/devserver/slotmath/Evaluator.h"

#include <bit>
#include <cstring>

namespace slotmath {

// The scatter count reads the screen eight cells to a word, the first cell in the low byte.
static_assert(std::endian::native == std::endian::little);

FlatStrips::FlatStrips(const StripSet& strips) {
    for (const auto& table : strips.tables) {
        reels = static_cast<int32_t>(table.size());
        for (const auto& strip : table) {
            offsets.push_back(static_cast<uint32_t>(symbols.size()));
            lengths.push_back(static_cast<uint32_t>(strip.size()));
            for (int32_t symbol : strip) symbols.push_back(static_cast<uint8_t>(symbol));
        }
    }
}

Evaluator::Evaluator(const SlotMath& math)
    : rows_(math.rows),
      reels_(math.reels),
      symbolCount_(static_cast<int32_t>(math.symbols.size())),
      scatter_(math.scatter),
      ways_(math.hitPattern == SlotMath::HitPattern::WaysGame),
      scatterLines_(math.scatterLines),
      cellReels_(math.cellReels) {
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

void Evaluator::Fill(const FlatStrips& strips, int32_t table, Round& round) const {
    round.table = table;
    const size_t first = static_cast<size_t>(table * strips.reels);
    if (cellReels_) {
        for (int32_t reel = 0; reel < reels_; ++reel) {
            const uint8_t* strip = &strips.symbols[strips.offsets[first + static_cast<size_t>(reel)]];
            for (int32_t row = 0; row < rows_; ++row)
                round.screen[static_cast<size_t>(reel * rows_ + row)] =
                    strip[round.stops[static_cast<size_t>(reel + reels_ * row)]];
        }
        return;
    }
    for (int32_t reel = 0; reel < reels_; ++reel) {
        const uint8_t* strip = &strips.symbols[strips.offsets[first + static_cast<size_t>(reel)]];
        const uint32_t length = strips.lengths[first + static_cast<size_t>(reel)];
        uint32_t position = static_cast<uint32_t>(round.stops[static_cast<size_t>(reel)]);
        uint8_t* cells = &round.screen[static_cast<size_t>(reel * rows_)];
        for (int32_t row = 0; row < rows_; ++row) {
            cells[row] = strip[position];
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
        // Eight cells at a time: each byte equal to the scatter marks its cell, and the screen's
        // bytes past the last cell are masked off.
        const int32_t cells = rows_ * reels_;
        const uint64_t repeated = uint64_t{0x0101010101010101} * static_cast<uint8_t>(scatter_);
        uint64_t scatterCells = 0;
        int32_t count = 0;
        for (int32_t at = 0; at < cells; at += 8) {
            uint64_t word;
            std::memcpy(&word, &round.screen[static_cast<size_t>(at)], sizeof word);
            const uint64_t diff = word ^ repeated;
            constexpr uint64_t kLow = 0x7F7F7F7F7F7F7F7F;
            // 1 in each byte that is 0: no carry crosses bytes.
            uint64_t hits = ~(((diff & kLow) + kLow) | diff | kLow) >> 7;
            if (cells - at < 8) hits &= (uint64_t{1} << (8 * (cells - at))) - 1;
            // The bytes' ones gathered into one byte, the first cell lowest, and summed.
            scatterCells |= ((hits * uint64_t{0x0102040810204080}) >> 56) << at;
            count += static_cast<int32_t>((hits * uint64_t{0x0101010101010101}) >> 56);
        }
        round.scatterCount = count;
        round.scatterCells = scatterCells;
        if (scatterLines_ && count > 0) CountScattersByLine(round);
        count = round.scatterCount;
        const int32_t counted = count < reels_ ? count : reels_;
        round.scatterWin = int64_t{Pay(scatter_, counted)} * totalBet * multiplier;
    }
    if (ways_)
        EvaluateWays(round, unit, multiplier);
    else
        EvaluateLines(round, unit, multiplier);
}

void Evaluator::CountScattersByLine(Round& round) const {
    const size_t lineCount = lineCells_.size() / static_cast<size_t>(reels_);
    int32_t best = 0;
    uint64_t bestCells = 0;
    for (size_t line = 0; line < lineCount; ++line) {
        const uint8_t* cells = &lineCells_[line * static_cast<size_t>(reels_)];
        int32_t count = 0;
        uint64_t crossed = 0;
        for (int32_t reel = 0; reel < reels_; ++reel)
            if (round.screen[cells[reel]] == scatter_) {
                ++count;
                crossed |= uint64_t{1} << cells[reel];
            }
        if (count > best) {
            best = count;
            bestCells = crossed;
        }
    }
    round.scatterCount = best;
    round.scatterCells = bestCells;
}

void Evaluator::EvaluateLines(Round& round, int64_t unit, int32_t multiplier) const {
    // Members in locals: the win list's writes could otherwise alias them and force reloads.
    const int32_t reels = reels_;
    const int32_t scatter = scatter_;
    const uint64_t wildMask = wildMask_;
    const int32_t* pay = pay_.data();
    const int32_t payStride = reels + 1;
    const auto wild = [wildMask](int32_t symbol) { return ((wildMask >> symbol) & 1u) != 0; };
    const size_t lineCount = lineCells_.size() / static_cast<size_t>(reels);
    const uint8_t* lineCells = lineCells_.data();
    const uint8_t* screen = round.screen.data();
    int64_t total = 0;
    for (size_t line = 0; line < lineCount; ++line) {
        const uint8_t* cells = lineCells + line * static_cast<size_t>(reels);
        const int32_t first = screen[cells[0]];
        if (first == scatter) continue;
        // A run of wilds pays as wilds or as the symbol that follows it, whichever pays more.
        int32_t wilds = 0;
        while (wilds < reels && wild(screen[cells[wilds]])) ++wilds;
        int32_t symbol = wilds < reels ? screen[cells[wilds]] : first;
        int32_t count = wilds;
        if (symbol != scatter && wilds < reels) {
            count = wilds + 1;
            while (count < reels && (screen[cells[count]] == symbol || wild(screen[cells[count]]))) ++count;
        }
        int32_t odds = symbol == scatter ? 0 : pay[symbol * payStride + count];
        if (wilds > 0 && pay[first * payStride + wilds] > odds) {
            symbol = first;
            count = wilds;
            odds = pay[first * payStride + wilds];
        }
        if (odds == 0) continue;
        const int64_t win = int64_t{odds} * unit * multiplier;
        round.lineWins.push_back({static_cast<int32_t>(line), symbol, count, odds, win});
        total += win;
    }
    round.lineWin = total;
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
