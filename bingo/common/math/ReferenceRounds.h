#pragma once

// What the titles' benchmark references share: a reference is a title's round written from its
// rules alone, as plainly and fast as they go (cards and patterns as bit masks, a ball's cell
// found by one look-up, the pay table walked once per card, no allocation, no virtual call and no
// text in the round), drawing from a copy of the shipped math's seeded stream (its deal from a local
// copy of that, as the shipped dealers draw theirs: InlineShuffles.h). The benchmark is compiled
// with its title's math options (casino_math_options), so both sides are compiled alike. A benchmark
// first checks that the reference deals and pays what the shipped math does, then times the two in
// turns and reports the shipped rate as a share of the reference's.
#include "bingo/common/math/DynamicDistributionWeighting.h"
#include "bingo/common/math/MathTypes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <limits>
#include <vector>

namespace BingoMath::Reference {

// The set bits of a word in a few operations (the benchmarks' target has no popcount instruction).
inline int32_t Bits(uint64_t v) {
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    return static_cast<int32_t>((((v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full) * 0x0101010101010101ull) >> 56);
}

// The row of a weight drawn over rows whose tops rise: the count of tops below it (the size when
// none reaches it). Counted in one pass without branches, where a search's branches follow the
// draw: faster over a few rows, slower over many.
template <class Top, size_t N>
size_t RowOfWeight(const std::array<Top, N>& tops, Top w) {
    size_t below = 0;
    for (const Top top : tops) below += top < w ? 1 : 0;
    return below;
}

// Tops no draw reaches, to pad a table to a power of two.
template <class Top, size_t N>
std::array<Top, N> Unreached() {
    std::array<Top, N> tops;
    tops.fill(std::numeric_limits<Top>::max());
    return tops;
}

// The same count by halving without branches, over tops padded to a power of two with tops no
// draw reaches: one look-up and one add a halving, however many rows.
template <class Top, size_t N>
size_t RowOfWeightByHalving(const std::array<Top, N>& tops, Top w) {
    static_assert(std::has_single_bit(N), "the tops are padded to a power of two");
    size_t below = 0;
    for (size_t step = N / 2; step != 0; step /= 2) below += tops[below + step - 1] < w ? step : 0;
    return below;
}

// A pay table as masks over 15 cells (cell c in bit 14 - c), rows in table order (each after the
// rows it contains). The rows a card's marks complete or leave one cell short are looked up by the
// two halves of the mark mask.
class Patterns {
public:
    struct Row {
        int32_t code = 0, prize = 0;
    };

    explicit Patterns(const std::vector<Row>& rows) : rows_(rows) {
        for (size_t r = 0; r < rows_.size(); ++r)
            for (size_t o = 0; o < rows_.size(); ++o) {
                if ((rows_[r].code & rows_[o].code) != rows_[o].code) continue;
                covered_[r] |= 1u << o;
                if (o < r && rows_[o].code != rows_[r].code) strict_[r] |= 1u << o;
            }
        for (uint32_t m = 0; m < low_.size(); ++m) low_[m] = Half(m, 0, kLow);
        for (uint32_t m = 0; m < high_.size(); ++m) high_[m] = Half(m, kLow, 15 - kLow);
        for (size_t byte = 0; byte < 4; ++byte)
            for (uint32_t m = 0; m < 256; ++m)
                for (uint32_t b = 0; b < 8; ++b) {
                    const size_t r = 8 * byte + b;
                    if ((m >> b & 1) == 0 || r >= rows_.size()) continue;
                    held_[byte][m] |= strict_[r];
                    prizes_[byte][m] += rows_[r].prize;
                }
    }

    size_t Count() const { return rows_.size(); }
    const Row& At(size_t r) const { return rows_[r]; }
    // The rows whose cells row r holds, itself too.
    uint32_t Covered(size_t r) const { return covered_[r]; }

    // The rows the mask completes and those it leaves one cell short.
    void Found(uint32_t mask, uint32_t& won, uint32_t& oneShort) const {
        const Half2& l = low_[mask & ((1u << kLow) - 1)];
        const Half2& h = high_[mask >> kLow & ((1u << (15 - kLow)) - 1)];
        won = l.complete & h.complete;
        oneShort = (l.oneShort & h.complete) | (l.complete & h.oneShort);
    }
    // The rows no other row of the set strictly holds: walking the kept rows from the last, each
    // dropping the earlier rows it strictly holds, drops exactly those (a row dropped on the way
    // is held by a kept one that holds what it holds). Looked up a byte of rows at a time.
    uint32_t Independent(uint32_t rows) const {
        return rows & ~(held_[0][rows & 0xFF] | held_[1][rows >> 8 & 0xFF] | held_[2][rows >> 16 & 0xFF] |
                        held_[3][rows >> 24]);
    }
    int64_t PrizeOf(uint32_t rows) const {
        return int64_t{prizes_[0][rows & 0xFF]} + prizes_[1][rows >> 8 & 0xFF] + prizes_[2][rows >> 16 & 0xFF] +
               prizes_[3][rows >> 24];
    }
    // The cell a one-short row misses under the mask.
    int32_t MissingCell(size_t r, uint32_t mask) const {
        return 14 - std::countr_zero(static_cast<uint32_t>(rows_[r].code) & ~mask);
    }

private:
    static constexpr uint32_t kLow = 7;
    struct Half2 {
        uint32_t complete = 0, oneShort = 0;
    };
    Half2 Half(uint32_t mask, uint32_t shift, uint32_t bits) const {
        Half2 h;
        for (size_t r = 0; r < rows_.size(); ++r) {
            const uint32_t miss = (static_cast<uint32_t>(rows_[r].code) >> shift) & ((1u << bits) - 1) & ~mask;
            if (miss == 0)
                h.complete |= 1u << r;
            else if ((miss & (miss - 1)) == 0)
                h.oneShort |= 1u << r;
        }
        return h;
    }

    std::vector<Row> rows_;
    std::array<uint32_t, 32> covered_{}, strict_{};
    // Per byte of a row set: the rows its rows strictly hold, and their summed prizes.
    std::array<std::array<uint32_t, 256>, 4> held_{};
    std::array<std::array<int32_t, 256>, 4> prizes_{};
    std::array<Half2, 1u << kLow> low_{};
    std::array<Half2, 1u << (15 - kLow)> high_{};
};

// The weight table's rows of one RTP set as cumulative bounds over 1 .. 2,000,000, with the first
// row reaching each block of 2^kBlockBits draws, so a draw's row is a look-up and a short walk.
class Ways {
public:
    explicit Ways(const DynamicDistributionWeighting& rtp) {
        int32_t high = 0;
        for (const auto& row : rtp.Table().rows) {
            high += row.weight[static_cast<size_t>(rtp.iRTPSetNumber())];
            highs_.push_back(high);
            ways_.push_back(row.distribution);
        }
        top_ = high;
        rowFrom_.resize(static_cast<size_t>(top_ >> kBlockBits) + 1);
        size_t row = 0;
        for (size_t b = 0; b < rowFrom_.size(); ++b) {
            const auto first = static_cast<int32_t>(b << kBlockBits);
            while (row < highs_.size() && highs_[row] < first) ++row;
            rowFrom_[b] = static_cast<uint32_t>(row);
        }
    }
    // The row a draw falls in (the first whose bound reaches it; the first row past the end).
    const std::array<int32_t, 4>& Of(int32_t draw) const {
        if (draw < 1 || draw > top_) return ways_[0];
        size_t row = rowFrom_[static_cast<size_t>(draw >> kBlockBits)];
        while (highs_[row] < draw) ++row;
        return ways_[row];
    }

private:
    static constexpr int32_t kBlockBits = 12;
    std::vector<int32_t> highs_;
    std::vector<std::array<int32_t, 4>> ways_;
    std::vector<uint32_t> rowFrom_;
    int32_t top_ = 0;
};

// The calling thread's processor time: a time slice given to another program on the same core
// counts for neither side.
// What the record says after the deal and after each extra ball: the four cards' pays and possible
// totals, and of the next extra ball the best number and its card (-1 for none), the price,
// whether the offer stands and whether it is free.
struct NextBall {
    std::array<uint32_t, 4> won{}, possible{};
    int32_t best = -1, card = -1;
    uint32_t price = 0;
    bool offered = false, free = false;
    bool operator==(const NextBall&) const = default;
};
template <class SpinResult>
NextBall NextBallOf(const SpinResult& r) {
    NextBall next{{},
                  {},
                  r.PossibleCandidate,
                  r.PossibleCardID,
                  r.uiExtraballCredit,
                  r.HasExtraBall,
                  r.ExtraBallState == BingoMath::NextExtralType::FreeBall};
    for (size_t k = 0; k < 4; ++k) {
        next.won[k] = r.ary_clsCardResult[k].uiWon;
        next.possible[k] = r.ary_clsCardResult[k].m_uiPossible;
    }
    return next;
}

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Times `rounds` rounds of the shipped math (shipped()) and of its reference (reference()) in
// turns, each iteration both, and reports the shipped rate as a share of the reference's (the
// median over the iterations, and the lowest and highest). `same()` first plays a stretch of both
// and tells whether they dealt and paid alike.
template <class Shipped, class Reference, class Same>
void ShareOfReference(benchmark::State& state, int rounds, Shipped&& shipped, Reference&& reference, Same&& same) {
    if (!same()) {
        state.SkipWithError("the reference deals or pays otherwise than the shipped math");
        return;
    }
    std::vector<double> shares;
    double shippedSeconds = 0, referenceSeconds = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        for (int i = 0; i < rounds; ++i) shipped();
        const double middle = ThreadSeconds();
        for (int i = 0; i < rounds; ++i) reference();
        const double end = ThreadSeconds();
        const double s = middle - start;
        const double r = end - middle;
        shares.push_back(r / s);
        shippedSeconds += s;
        referenceSeconds += r;
    }
    std::sort(shares.begin(), shares.end());
    const double played = static_cast<double>(state.iterations()) * rounds;
    state.counters["share_of_reference"] = shares[shares.size() / 2];
    state.counters["share_low"] = shares.front();
    state.counters["share_high"] = shares.back();
    state.counters["shipped_ns"] = 1e9 * shippedSeconds / played;
    state.counters["reference_ns"] = 1e9 * referenceSeconds / played;
}

// ShareOfReference for the base round: shipped() plays a shipped round and tells what it won
// (a card's win will do), won() what the reference's last Play() won, and sameDeal(), after both
// have played, whether they dealt and paid alike.
template <class Shipped, class Round, class Won, class SameDeal>
void BaseShareOfReference(benchmark::State& state, Shipped&& shipped, Round& reference, Won&& won,
                          SameDeal&& sameDeal) {
    int64_t sum = 0;
    ShareOfReference(
        state, 10000, [&] { benchmark::DoNotOptimize(sum += shipped()); },
        [&] {
            reference.Play();
            benchmark::DoNotOptimize(sum += won());
        },
        [&] {
            for (int i = 0; i < 50000; ++i) {
                shipped();
                reference.Play();
                if (!sameDeal()) return false;
            }
            return true;
        });
}

// A round with its extra balls bought, as either side tells it: what the balls cost, then what the
// round won (a braced list evaluates in that order, so the win is read after the buying).
struct BoughtRound {
    int64_t cost = 0, won = 0;
};

// ShareOfReference for rounds that buy their extra balls: shipped() and reference() each play one
// and tell what it won and cost; sameBalls(), after both have played, whether they drew alike.
template <class Shipped, class Reference, class SameBalls>
void ShareOfReferenceBuying(benchmark::State& state, Shipped&& shipped, Reference&& reference, SameBalls&& sameBalls) {
    int64_t sum = 0;
    ShareOfReference(
        state, 10000, [&] { benchmark::DoNotOptimize(sum += shipped().won); },
        [&] { benchmark::DoNotOptimize(sum += reference().won); },
        [&] {
            for (int i = 0; i < 50000; ++i) {
                const BoughtRound a = shipped(), b = reference();
                if (a.won != b.won || a.cost != b.cost || !sameBalls()) return false;
            }
            return true;
        });
}

}  // namespace BingoMath::Reference
