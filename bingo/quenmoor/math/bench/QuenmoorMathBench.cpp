// Plays the Quenmoor math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/common/math/RoundSimulator.h"
#include "bingo/quenmoor/math/BonusGameObject.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/MathObjectFactory.h"
#include "bingo/quenmoor/math/SeededRng.h"

#include <benchmark/benchmark.h>

using namespace MathDLL_QLV003;

namespace {

struct Table {
    Rng::SeededRng rng;
    DynamicDistributionWeighting rtp;
    std::unique_ptr<Core::IMathBase> math;
    BonusGameObject bonus;
    BingoMath::RoundSimulator<Data::SpinResultData, BonusGameObject> game;

    Table(int32_t setting, uint64_t seed)
        : rng(seed),
          rtp(setting),
          math(Core::MathObjectFactory::Create(1, rng, rtp, 90.0, -1, 1, 100, 200)),
          bonus(math->SpinResult(), rng, rtp, MathGameFeature_QLV003::Table(),
                MathGameFeature_QLV003::BONUS_REDUCE_DRAW_BALL_COUNT()),
          game(*math, bonus) {}
};

void BM_QuenmoorBaseRounds(benchmark::State& state) {
    Table table(90, 1);
    for (auto _ : state) {
        table.game.PlayBase();
        benchmark::DoNotOptimize(table.math->SpinResult().ary_clsCardResult[0].uiWon);
    }
    state.counters["base_rounds_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QuenmoorBaseRounds);

// Arguments: the RTP setting, and 1 to buy the extra balls offered (0: base game only).
void BM_QuenmoorReturnToPlayer(benchmark::State& state) {
    const auto setting = static_cast<int32_t>(state.range(0));
    const bool extraBalls = state.range(1) != 0;
    Table table(setting, 1000 + static_cast<uint64_t>(setting));
    BingoMath::ReturnMeter meter;
    for (auto _ : state) table.game.PlayRound(extraBalls, meter);
    state.counters["rtp_setting"] = setting;
    // Return over everything staked (with extra balls, their prices too).
    state.counters["rtp_measured_pct"] = 100.0 * meter.Ratio();
    state.counters["ci95_pct"] = 100.0 * meter.HalfWidth95();
    state.counters["rounds"] = static_cast<double>(meter.Rounds());
}
// Base rounds are cheap, so they get more rounds and a tighter interval.
BENCHMARK(BM_QuenmoorReturnToPlayer)->ArgsProduct({{88, 90, 92, 94}, {0}})->Iterations(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuenmoorReturnToPlayer)->ArgsProduct({{88, 90, 92, 94}, {1}})->Iterations(2000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
