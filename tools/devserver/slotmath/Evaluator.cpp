#include "tools/devserver/slotmath/Evaluator.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace slotmath {

// The scatter count reads the screen eight cells to a word, the first cell in the low byte.
static_assert(std::endian::native == std::endian::little);

FlatStrips::FlatStrips(const StripSet& strips, int32_t rows) {
    const size_t tail = static_cast<size_t>(std::max(rows - 1, 0));
    for (const auto& table : strips.tables) {
        reels = static_cast<int32_t>(table.size());
        for (const auto& strip : table) {
            offsets.push_back(static_cast<uint32_t>(symbols.size()));
            lengths.push_back(static_cast<uint32_t>(strip.size()));
            for (size_t i = 0; i < strip.size() + tail; ++i)
                symbols.push_back(static_cast<uint8_t>(strip[i % strip.size()]));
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
    if (ways_)
        shape_ = reels_ == 5 && rows_ == 3 ? Shape::Ways5x3 : reels_ == 5 && rows_ == 4 ? Shape::Ways5x4 : Shape::Ways;
    else
        shape_ = reels_ == 5 && rows_ == 3   ? Shape::Lines5x3
                 : reels_ == 5               ? Shape::Lines5
                 : reels_ == 3 && rows_ == 3 ? Shape::Lines3x3
                                             : Shape::Lines;
    symbolMask_ = symbolCount_ >= 64 ? ~uint64_t{0} : (uint64_t{1} << symbolCount_) - 1;
    // A line led by the scatter pays nothing; nor does one led by a symbol that pays nothing alone
    // when its second cell is neither that symbol nor a wild.
    if (reels_ >= 2)
        for (int32_t s = 0; s < symbolCount_; ++s) {
            if (s == scatter_)
                deadAfter_[static_cast<size_t>(s)] = ~uint64_t{0};
            else if (!((wildMask_ >> s) & 1u) && Pay(s, 1) == 0)
                deadAfter_[static_cast<size_t>(s)] = symbolMask_ & ~wildMask_ & ~(uint64_t{1} << s);
        }
    fewestPaying_ = reels_;
    for (int32_t s = 0; s < symbolCount_; ++s) {
        if (s == scatter_ || ((wildMask_ >> s) & 1u)) continue;
        for (int32_t count = 0; count <= reels_; ++count)
            if (Pay(s, count) != 0) {
                payingMask_ |= uint64_t{1} << s;
                fewestPaying_ = std::min(fewestPaying_, count);
                break;
            }
    }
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
    if (reels_ == 5 && rows_ == 4)
        FillWords<5>(strips, first, round);
    else if (rows_ == 3)
        FillColumns<3>(strips, first, round);
    else if (rows_ == 4)
        FillColumns<4>(strips, first, round);
    else
        FillColumns<0>(strips, first, round);
}

template <int32_t Reels>
void Evaluator::FillWords(const FlatStrips& strips, size_t first, Round& round) const {
    // Four rows: a reel is one 32-bit word. The screen is built in registers and stored sixteen
    // bytes at a time, as the scatter count reads it: a wide load over several narrower stores just
    // made cannot take their bytes from the store buffer and waits for them to reach the cache.
    // The bytes after the last cell stay 0.
    static_assert(Reels * 4 <= 32);
    const uint8_t* symbols = strips.symbols.data();
    const uint32_t* offsets = strips.offsets.data() + first;
    std::array<uint64_t, 4> words{};
    for (int32_t reel = 0; reel < Reels; ++reel) {
        uint32_t column;
        std::memcpy(&column, symbols + offsets[reel] + static_cast<uint32_t>(round.stops[static_cast<size_t>(reel)]),
                    sizeof column);
        words[static_cast<size_t>(reel / 2)] |= uint64_t{column} << (32 * (reel % 2));
    }
    uint8_t* screen = round.screen.data();
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(screen),
                     _mm_set_epi64x(static_cast<int64_t>(words[1]), static_cast<int64_t>(words[0])));
    if constexpr (Reels > 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(screen + 16),
                         _mm_set_epi64x(static_cast<int64_t>(words[3]), static_cast<int64_t>(words[2])));
#else
    std::memcpy(screen, words.data(), Reels > 4 ? 32 : 16);
#endif
}

template <int32_t Rows>
void Evaluator::FillColumns(const FlatStrips& strips, size_t first, Round& round) const {
    // Locals: every byte written to the screen could otherwise alias them.
    const int32_t reels = reels_;
    const int32_t rows = Rows > 0 ? Rows : rows_;
    const uint8_t* symbols = strips.symbols.data();
    const uint32_t* offsets = strips.offsets.data() + first;
    for (int32_t reel = 0; reel < reels; ++reel) {
        const uint8_t* strip = symbols + offsets[reel] + static_cast<uint32_t>(round.stops[static_cast<size_t>(reel)]);
        std::memcpy(&round.screen[static_cast<size_t>(reel * rows)], strip, static_cast<size_t>(rows));
    }
}

void Evaluator::Evaluate(Round& round, int64_t unit, int64_t totalBet, int32_t multiplier, bool listWins) const {
    if (listWins)
        EvaluateShape<true>(round, unit, totalBet, multiplier);
    else
        EvaluateShape<false>(round, unit, totalBet, multiplier);
}

template <bool List>
void Evaluator::EvaluateShape(Round& round, int64_t unit, int64_t totalBet, int32_t multiplier) const {
    switch (shape_) {
        case Shape::Lines5x3: return EvaluateAs<false, 5, 3, List>(round, unit, totalBet, multiplier);
        case Shape::Lines5: return EvaluateAs<false, 5, 0, List>(round, unit, totalBet, multiplier);
        case Shape::Lines3x3: return EvaluateAs<false, 3, 3, List>(round, unit, totalBet, multiplier);
        case Shape::Lines: return EvaluateAs<false, 0, 0, List>(round, unit, totalBet, multiplier);
        case Shape::Ways5x3: return EvaluateAs<true, 5, 3, List>(round, unit, totalBet, multiplier);
        case Shape::Ways5x4: return EvaluateAs<true, 5, 4, List>(round, unit, totalBet, multiplier);
        case Shape::Ways: return EvaluateAs<true, 0, 0, List>(round, unit, totalBet, multiplier);
    }
}

template <bool Ways, int32_t Reels, int32_t Rows, bool List>
void Evaluator::EvaluateAs(Round& round, int64_t unit, int64_t totalBet, int32_t multiplier) const {
    round.lineWins.clear();
    round.wayWins.clear();
    round.lineWin = round.wayWin = round.scatterWin = 0;
    round.scatterCount = 0;
    round.scatterCells = 0;
    if (scatter_ >= 0) {
        const int32_t cells = (Reels > 0 ? Reels : reels_) * (Rows > 0 ? Rows : rows_);
        uint64_t scatterCells = 0;
        int32_t count = 0;
#if defined(__SSE2__)
        // Sixteen cells at a time: a byte mask of the cells equal to the scatter, its bits one per
        // cell, and its ones summed; the screen's bytes past the last cell are masked off.
        const __m128i repeated = _mm_set1_epi8(static_cast<char>(scatter_));
        const __m128i one = _mm_set1_epi8(1);
        __m128i sums = _mm_setzero_si128();
        for (int32_t at = 0; at < cells; at += 16) {
            const __m128i word =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(&round.screen[static_cast<size_t>(at)]));
            __m128i hits = _mm_cmpeq_epi8(word, repeated);
            if (cells - at < 16) {
                // Keep the first cells - at bytes.
                alignas(16) static constexpr uint8_t kFirst[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                                   0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
                hits =
                    _mm_and_si128(hits, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kFirst + 16 - (cells - at))));
            }
            scatterCells |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(hits))) << at;
            sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(hits, one), _mm_setzero_si128()));
        }
        count = _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
#else
        // Eight cells at a time: each byte equal to the scatter marks its cell, and the screen's
        // bytes past the last cell are masked off.
        const uint64_t repeated = uint64_t{0x0101010101010101} * static_cast<uint8_t>(scatter_);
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
#endif
        round.scatterCount = count;
        round.scatterCells = scatterCells;
        if (scatterLines_ && count > 0) CountScattersByLine(round);
        count = round.scatterCount;
        const int32_t counted = count < reels_ ? count : reels_;
        round.scatterWin = int64_t{Pay(scatter_, counted)} * totalBet * multiplier;
    }
    if constexpr (Ways)
        EvaluateWays<Reels, Rows, List>(round, unit, multiplier);
    else
        EvaluateLines<Reels, List>(round, unit, multiplier);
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

template <int32_t Reels, bool List>
void Evaluator::EvaluateLines(Round& round, int64_t unit, int32_t multiplier) const {
    // Members in locals: the win list's writes could otherwise alias them and force reloads.
    const int32_t reels = Reels > 0 ? Reels : reels_;
    const int32_t scatter = scatter_;
    const uint64_t wildMask = wildMask_;
    const int32_t* pay = pay_.data();
    const uint64_t* deadAfter = deadAfter_.data();
    const int32_t payStride = reels + 1;
    const auto wild = [wildMask](int32_t symbol) { return ((wildMask >> symbol) & 1u) != 0; };
    const size_t lineCount = lineCells_.size() / static_cast<size_t>(reels);
    const uint8_t* lineCells = lineCells_.data();
    const uint8_t* screen = round.screen.data();
    int64_t total = 0;
    for (size_t line = 0; line < lineCount; ++line) {
        const uint8_t* cells = lineCells + line * static_cast<size_t>(reels);
        const int32_t first = screen[cells[0]];
        // Most lines end at their second cell.
        if (reels >= 2 ? (deadAfter[first] >> screen[cells[1]]) & 1u : first == scatter) continue;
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
        // Few lines win: the record's store stays out of the loop's hot path.
        if (odds == 0) [[likely]]
            continue;
        const int64_t win = int64_t{odds} * unit * multiplier;
        if constexpr (List) round.lineWins.push_back({static_cast<int32_t>(line), symbol, count, odds, win});
        total += win;
    }
    round.lineWin = total;
}

template <int32_t Reels, int32_t Rows, bool List>
void Evaluator::EvaluateWays(Round& round, int64_t unit, int32_t multiplier) const {
    const int32_t reels = Reels > 0 ? Reels : reels_;
    const int32_t rows = Rows > 0 ? Rows : rows_;
    const uint64_t wildMask = wildMask_;
    const uint8_t* screen = round.screen.data();
    const uint64_t symbolMask = symbolMask_;
    // Bit per symbol each reel stands for: those it shows, or every one where it shows a wild.
    std::array<uint64_t, kMaxReels> shows{};
    const auto show = [&](int32_t reel) {
        uint64_t symbols = 0;
        for (int32_t row = 0; row < rows; ++row) symbols |= uint64_t{1} << screen[reel * rows + row];
        shows[static_cast<size_t>(reel)] = (symbols & wildMask) ? symbolMask : symbols;
    };
    // A symbol missing from one of the reels before the fewest any symbol pays for cannot pay: a
    // screen without one such symbol reads no further.
    uint64_t candidates = payingMask_;
    int32_t shown = 0;
    for (; shown < fewestPaying_; ++shown) {
        show(shown);
        candidates &= shows[static_cast<size_t>(shown)];
    }
    if (candidates == 0) {
        round.wayWin = 0;
        return;
    }
    for (; shown < reels; ++shown) show(shown);
    int64_t total = 0;
    for (; candidates != 0; candidates &= candidates - 1) {
        const int32_t symbol = std::countr_zero(candidates);
        const uint64_t matching = (uint64_t{1} << symbol) | wildMask;
        int32_t ways = 1;
        int32_t matched = 0;
        uint64_t cells = 0;
        for (; matched < reels && ((shows[static_cast<size_t>(matched)] >> symbol) & 1u); ++matched) {
            int32_t matches = 0;
            for (int32_t row = 0; row < rows; ++row) {
                const int32_t cell = matched * rows + row;
                const uint64_t hit = (matching >> screen[cell]) & 1u;
                matches += static_cast<int32_t>(hit);
                cells |= hit << cell;
            }
            ways *= matches;
        }
        const int32_t odds = Pay(symbol, matched);
        if (odds == 0) continue;
        const int64_t win = int64_t{odds} * ways * unit * multiplier;
        if constexpr (List) round.wayWins.push_back({symbol, matched, ways, odds, win, cells});
        total += win;
    }
    round.wayWin = total;
}

}  // namespace slotmath
