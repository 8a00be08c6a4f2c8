// Plays the Tovenar math headless on a seeded source, four cards at bet 1: base rounds per second
// on one core, and the return to player per app return setting with its 95 % confidence interval,
// on the deal alone and with every offered extra ball bought (a wild ball taking the best number),
// without and with the extra balls' multiplier wins.
#include "bingo/common/math/ReturnMeter.h"
#include "bingo/common/math/SeededRng.h"
#include "bingo/tovenar/math/MathBaseObject.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace MathDLL_QLV002;

namespace {

struct Table {
    BingoMath::SeededRng rng;
    Core::MathBaseObject math;

    Table(double appRtp, uint64_t seed) : rng(seed), math(rng, appRtp, 1, 100, 200) {
        math.GetChangeCardInfo();
        auto& r = math.SpinResult();
        r.Bet = 1;
        r.CardAmount = 4;
        std::vector<bool> picks(20, false);
        std::fill_n(picks.begin(), 4, true);
        r.SetPickCard(picks);
    }

    bool AllBlackout() {
        for (size_t k = 0; k < 4; ++k)
            if (!math.vec_cCards()[k].HasWon(static_cast<int32_t>(PatternID::BingoBingo))) return false;
        return true;
    }
    // Buys the extra balls offered, as the client does: on from the deal's offer to the twelfth
    // ball or until every card is full. What they cost.
    int64_t BuyOfferedExtraBalls() {
        auto& r = math.SpinResult();
        int64_t cost = 0;
        if (!r.HasExtraBall) return 0;
        for (int32_t bought = 0; bought < 12 && !AllBlackout(); ++bought) {
            if (r.ExtraBallState != BingoMath::NextExtralType::FreeBall) cost += r.uiExtraballCredit / 100 * 100;
            r.HasWild = math.PickExtraBall();
            if (r.HasWild) {
                const std::vector<int32_t> pool = math.GetRemainBall();
                r.WildBallNumber = std::find(pool.begin(), pool.end(), r.PossibleCandidate) != pool.end()
                                       ? r.PossibleCandidate
                                       : pool.front();
            }
            math.CalculateExtraBallResult();
            r.HasWild = false;
        }
        return cost;
    }
    int64_t Win(bool multipliers) {
        int64_t win = 0;
        for (size_t k = 0; k < 4; ++k) {
            const auto& card = math.SpinResult().ary_clsCardResult[k];
            win +=
                static_cast<int64_t>(card.uiWon) + card.ary_uiExtraWon[1] + (multipliers ? card.ary_uiExtraWon[0] : 0);
        }
        return win;
    }
};

void BM_TovenarBaseRounds(benchmark::State& state) {
    Table table(90, 1);
    for (auto _ : state) {
        table.math.GetSpinResult();
        benchmark::DoNotOptimize(table.math.SpinResult().ary_clsCardResult[0].uiWon);
    }
    state.counters["base_rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TovenarBaseRounds);

// Arguments: the app return setting; 0 the deal alone, 1 with the extra balls offered, 2 with
// them and their multiplier wins.
void BM_TovenarReturnToPlayer(benchmark::State& state) {
    const auto setting = static_cast<double>(state.range(0));
    const int64_t mode = state.range(1);
    Table table(setting, 7000 + static_cast<uint64_t>(state.range(0)) * 10 + static_cast<uint64_t>(mode));
    BingoMath::ReturnMeter meter, extra;
    for (auto _ : state) {
        table.math.GetSpinResult();
        const bool offered = table.math.SpinResult().HasExtraBall;
        const int64_t dealt = table.Win(mode == 2);
        const int64_t bought = mode > 0 ? table.BuyOfferedExtraBalls() : 0;
        const int64_t won = table.Win(mode == 2);
        meter.Add(static_cast<double>(won), static_cast<double>(4 * 100 + bought));
        if (mode > 0 && offered) extra.Add(static_cast<double>(won - dealt), static_cast<double>(bought));
        table.math.GameEnd();
    }
    if (mode > 0) {
        // What the balls bought added to the win over what they cost, in the rounds that offered them.
        state.counters["extra_rtp_pct"] = 100.0 * extra.Ratio();
        state.counters["extra_ci95_pct"] = 100.0 * extra.HalfWidth95();
    }
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["app_rtp_setting"] = setting;
    state.counters["rtp_measured_pct"] = 100.0 * meter.Ratio();
    state.counters["ci95_pct"] = 100.0 * meter.HalfWidth95();
}
BENCHMARK(BM_TovenarReturnToPlayer)
    ->ArgsProduct({{90, 95, 100}, {0}})
    ->Iterations(5000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TovenarReturnToPlayer)
    ->ArgsProduct({{90, 95, 100}, {1, 2}})
    ->Iterations(1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
