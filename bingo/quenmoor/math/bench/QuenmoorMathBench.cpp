// Plays the Quenmoor math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/common/math/RoundSimulatorBench.h"
#include "bingo/quenmoor/math/BonusGameObject.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/MathObjectFactory.h"
#include "bingo/quenmoor/math/SeededRng.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <span>
#include <vector>

using namespace MathDLL_QLV003;

namespace {

struct Table : BingoMath::FactoryTable<Data::SpinResultData, Rng::SeededRng, DynamicDistributionWeighting,
                                       Core::MathObjectFactory, BonusGameObject> {
    Table(int32_t setting, uint64_t seed)
        : FactoryTable(setting, seed, MathGameFeature_QLV003::Table(),
                       MathGameFeature_QLV003::BONUS_REDUCE_DRAW_BALL_COUNT()) {}
};

void BM_QuenmoorBaseRounds(benchmark::State& state) { BingoMath::BaseRoundsBench<Table>(state); }
BENCHMARK(BM_QuenmoorBaseRounds);

// A base round by the rules alone, as plainly as they go: the same draws from a copy of the
// table's source, the four cards marked and scored row by row, the maintain-rate price in
// integers, the best number and the free-ball draw. It deals and pays what the library does.
class LeanRound {
public:
    explicit LeanRound(Table& table) : rng_(table.rng), bet_(table.math->SpinResult().Bet) {
        const PayTable& pay = MathGameFeature_QLV003::Table();
        for (const auto& row : pay.patterns)
            if (row.bFlag) rows_.push_back({row.iPatternCode, row.iPrize, pay.IsTriggerPattern(row.iID)});
        for (size_t r = 0; r < rows_.size(); ++r)
            for (size_t o = 0; o < rows_.size(); ++o) {
                if ((rows_[r].code & rows_[o].code) != rows_[o].code) continue;
                rows_[r].covered |= 1u << o;
                if (o < r && rows_[o].code != rows_[r].code) rows_[r].strict |= 1u << o;
            }
        for (size_t r = 0; r < rows_.size(); ++r) triggerRows_ |= static_cast<uint32_t>(rows_[r].trigger) << r;
        bonusValue_ = pay.unitBonusAvgPay;
        rtp_ = table.rtp.iGameRTP();
        int32_t high = 0;
        for (const auto& row : table.rtp.Table().rows) {
            high += row.weight[static_cast<size_t>(table.rtp.iRTPSetNumber())];
            ways_.push_back({high, row.distribution});
        }
        for (size_t k = 0; k < 4; ++k) {
            const auto& numbers = table.math->vec_cCards()[k].ary_iCardNumber();
            for (size_t c = 0; c < 15; ++c) {
                cells_[k][c] = numbers[c];
                cellOf_[static_cast<size_t>(numbers[c])] = static_cast<uint8_t>(k * 16 + c);
            }
        }
    }

    // The cards' summed win of one round.
    int64_t Play() {
        const int32_t draw = static_cast<int32_t>(rng_.GenRanNumRange2(1, 2000000));
        const auto way =
            std::lower_bound(ways_.begin(), ways_.end() - 1, draw, [](const Way& w, int32_t x) { return w.high < x; });
        std::array<int32_t, 4> counts = way->distribution;
        rng_.ShuffleInPlace(counts);
        std::array<int32_t, 60> dealt, extra;
        size_t nDealt = 0, nExtra = 0;
        for (size_t k = 0; k < 4; ++k) {
            std::array<int32_t, 15> cells = cells_[k];
            rng_.ShuffleInPlace(cells);
            for (size_t c = 0; c < 15; ++c)
                (static_cast<int32_t>(c) < counts[k] ? dealt[nDealt++] : extra[nExtra++]) = cells[c];
        }
        rng_.ShuffleInPlace(std::span<int32_t>(dealt.data(), nDealt));
        rng_.ShuffleInPlace(std::span<int32_t>(extra.data(), nExtra));
        std::array<uint32_t, 4> masks{};
        for (size_t b = 0; b < nDealt; ++b) {
            const uint8_t at = cellOf_[static_cast<size_t>(dealt[b])];
            masks[at >> 4] |= 1u << (14 - (at & 15));
        }
        std::array<int32_t, 60> gains{};
        int64_t won = 0, sum = 0;
        int32_t bonusCards = 0;
        bool offered = false;
        for (size_t k = 0; k < 4; ++k) {
            const uint32_t mask = masks[k];
            if (std::popcount(mask) <= 3) continue;
            uint32_t wonRows = 0, possibleRows = 0;
            for (size_t r = 0; r < rows_.size(); ++r) {
                const uint32_t missing = static_cast<uint32_t>(rows_[r].code) & ~mask;
                if (missing == 0) wonRows |= 1u << r;
                if (std::popcount(missing) == 1) possibleRows |= 1u << r;
            }
            wonRows = Independent(wonRows);
            possibleRows = Independent(possibleRows);
            const bool triggered = (wonRows & TriggerRows()) != 0;
            for (uint32_t w = wonRows; w != 0; w &= w - 1) won += rows_[static_cast<size_t>(std::countr_zero(w))].prize;
            int64_t possible = 0;
            for (uint32_t p = possibleRows; p != 0; p &= p - 1) {
                const Row& row = rows_[static_cast<size_t>(std::countr_zero(p))];
                possible += row.prize;
                int32_t gain = row.prize + (row.trigger && !triggered ? bonusValue_ : 0);
                for (uint32_t c = wonRows & row.covered; c != 0; c &= c - 1)
                    gain -= rows_[static_cast<size_t>(std::countr_zero(c))].prize;
                sum += gain;
                const int cell = 14 - std::countr_zero(static_cast<uint32_t>(row.code) & ~mask);
                gains[static_cast<size_t>(cells_[k][static_cast<size_t>(cell)] - 1)] += gain;
            }
            if (!triggered && (possibleRows & TriggerRows()) != 0) ++bonusCards;
            offered = offered || possible * bet_ * 100 >= int64_t{bet_} * 8 * 100;
        }
        best_ = 0;
        for (size_t n = 0, top = 0; n < 60; ++n)
            if (gains[n] > static_cast<int32_t>(top))
                top = static_cast<size_t>(gains[n]), best_ = static_cast<int32_t>(n) + 1;
        rng_.GenRanNumRange2(2, 4);  // the cut rate of the extra-ball pool
        // The maintain-rate price over the 31 balls left, rounded up to whole credits.
        const int64_t counted = sum - int64_t{bonusValue_} * bonusCards;
        const int64_t over = int64_t{rtp_} * 31;
        const int64_t credit = counted > 0 ? (counted * 100 * bet_ + over - 1) / over : 0;
        if (offered && credit > 0) rng_.GenRanNumUniform();  // the free-ball draw
        return won * bet_ * 100;
    }
    int32_t Best() const { return best_; }

private:
    struct Row {
        int32_t code, prize;
        bool trigger;
        uint32_t covered = 0, strict = 0;
    };
    struct Way {
        int32_t high;
        std::array<int32_t, 4> distribution;
    };
    // Kept rows, from the last, drop the earlier rows they strictly contain.
    uint32_t Independent(uint32_t rows) const {
        for (uint32_t left = rows; left != 0; left &= rows) {
            const int r = 31 - std::countl_zero(left);
            left &= ~(1u << r);
            rows &= ~rows_[static_cast<size_t>(r)].strict;
        }
        return rows;
    }
    uint32_t TriggerRows() const { return triggerRows_; }

    Rng::SeededRng rng_;
    uint32_t bet_;
    int32_t bonusValue_ = 0, rtp_ = 90, best_ = 0;
    uint32_t triggerRows_ = 0;
    std::vector<Row> rows_;
    std::vector<Way> ways_;
    std::array<std::array<int32_t, 15>, 4> cells_{};
    std::array<uint8_t, 61> cellOf_{};
};

int64_t LibraryWin(Table& table) {
    int64_t win = 0;
    for (const auto& card : table.math->SpinResult().ary_clsCardResult) win += card.uiWon;
    return win;
}

void BM_QuenmoorLeanBaseRounds(benchmark::State& state) {
    Table table(90, 1);
    LeanRound lean(table);
    int64_t won = 0;
    for (auto _ : state) benchmark::DoNotOptimize(won += lean.Play());
    state.counters["base_rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QuenmoorLeanBaseRounds);

// The two in turns in one run, first checked to deal and pay alike: the library's base rounds
// per second as a share of the lean ones'.
void BM_QuenmoorLibraryShareOfLean(benchmark::State& state) {
    Table table(90, 1);
    LeanRound lean(table);
    for (int i = 0; i < 20000; ++i) {
        table.game.PlayBase();
        if (lean.Play() != LibraryWin(table) ||
            lean.Best() != std::max(table.math->SpinResult().PossibleCandidate, 0)) {
            state.SkipWithError("the lean round deals or pays otherwise than the library");
            return;
        }
    }
    constexpr int kRounds = 200000;
    int64_t won = 0;
    double share = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i) {
            table.game.PlayBase();
            won += LibraryWin(table);
        }
        const auto middle = std::chrono::steady_clock::now();
        for (int i = 0; i < kRounds; ++i) won += lean.Play();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(won);
        share =
            std::chrono::duration<double>(end - middle).count() / std::chrono::duration<double>(middle - start).count();
    }
    state.counters["library_share_of_lean"] = share;
}
BENCHMARK(BM_QuenmoorLibraryShareOfLean)->Iterations(5);

void BM_QuenmoorReturnToPlayer(benchmark::State& state) { BingoMath::ReturnToPlayerBench<Table>(state, 1000); }
BENCHMARK(BM_QuenmoorReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {0}})
    ->Iterations(10000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuenmoorReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {1}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
