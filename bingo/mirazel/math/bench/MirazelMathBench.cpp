// Plays the Mirazel math headless on a seeded source, four cards at bet 1 as the model plays
// them: base rounds per second on one core, and the return to player per weight column with its
// 95 % confidence interval, without extra balls, with the extra balls the math recommends
// (HasExtraBall), and with every extra ball offered (a price above 0) bought; a wild ball is
// placed on the best number.
#include "bingo/common/math/ReturnMeter.h"
#include "bingo/mirazel/math/BzRng.h"
#include "bingo/mirazel/math/MathBaseObject.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace MathDLL_QLV009;

namespace {

enum Policy { kNone = 0, kRecommended = 1, kEveryOffer = 2 };

struct Table {
    Rng::SeededRng rng;
    RandomAlgorithm::DynamicDistributionWeighting rtp;
    MathBaseObject math;

    Table(int32_t set, uint64_t seed, double extraRtp = 90)
        : rng(seed),
          rtp(RandomAlgorithm::DynamicDistributionWeighting::OfSet(set)),
          math(rng, rtp, extraRtp, 0, 20, 30) {
        math.GetChangeCardInfo();
        auto& r = math.SpinResult();
        r.Bet = 1;
        r.CardAmount = 4;
        std::vector<bool> picks(20, false);
        for (size_t i = 0; i < 4; ++i) picks[i] = true;
        r.SetPickCard(picks);
    }

    int64_t Win() const {
        int64_t win = 0;
        const auto& r = const_cast<MathBaseObject&>(math).SpinResult();
        for (size_t i = 0; i < 4; ++i) {
            const auto& c = r.ary_clsCardResult[i];
            win += c.uiWon + c.ary_uiExtraWon[0] + c.ary_uiExtraWon[1];
        }
        return win;
    }

    // The cost of the extra balls bought under the policy.
    int64_t BuyExtraBalls(Policy policy) {
        auto& r = math.SpinResult();
        int64_t cost = 0;
        for (int32_t k = 0; k < MathBaseObject::kExtraBalls && r.uiExtraballCredit != 0; ++k) {
            if (policy == kRecommended && !r.HasExtraBall) break;
            if (r.ExtraBallState != BingoMath::NextExtralType::FreeBall) cost += r.uiExtraballCredit;
            if (math.PickExtraBall()) {
                const std::vector<int32_t> pool = math.GetRemainBall();
                r.WildBallNumber = r.PossibleCandidate > 0 ? r.PossibleCandidate : pool.front();
                r.HasWild = true;
            }
            math.CalculateExtraBallResult();
            r.HasWild = false;
        }
        math.GameEnd();
        return cost;
    }
};

void BM_MirazelBaseRounds(benchmark::State& state) {
    Table table(1, 1);
    for (auto _ : state) {
        table.math.GetSpinResult();
        benchmark::DoNotOptimize(table.math.SpinResult().ary_clsCardResult[0].uiWon);
    }
    state.counters["base_rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MirazelBaseRounds);

// Arguments: the weight column (0..3 for the sets 88, 90, 92, 94), the extra-ball policy and the
// extra-ball return percentage (above 90 it forces wild balls and steers to the best number).
// extra_rtp_pct is what the bought extra balls won over what they cost, in the rounds that
// offered them under the policy.
void BM_MirazelReturnToPlayer(benchmark::State& state) {
    const auto set = static_cast<int32_t>(state.range(0));
    const auto policy = static_cast<Policy>(state.range(1));
    std::unique_ptr<Table> table;
    try {
        table = std::make_unique<Table>(set, 5000 + static_cast<uint64_t>(set), static_cast<double>(state.range(2)));
    } catch (const std::invalid_argument& e) {
        state.SkipWithError(e.what());
        for (auto _ : state) {
        }
        return;
    }
    BingoMath::ReturnMeter meter, extra;
    for (auto _ : state) {
        table->math.GetSpinResult();
        const auto& dealtRound = table->math.SpinResult();
        const bool offered = policy == kRecommended ? dealtRound.HasExtraBall : dealtRound.uiExtraballCredit != 0;
        const int64_t dealt = table->Win();
        const int64_t bought = policy == kNone ? 0 : table->BuyExtraBalls(policy);
        const int64_t won = table->Win();
        meter.Add(static_cast<double>(won), static_cast<double>(4 * 100 + bought));
        if (policy != kNone && offered) extra.Add(static_cast<double>(won - dealt), static_cast<double>(bought));
    }
    state.counters["extra_rtp_pct"] = 100.0 * extra.Ratio();
    state.counters["extra_ci95_pct"] = 100.0 * extra.HalfWidth95();
    state.counters["rounds_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["weight_set"] = RandomAlgorithm::DynamicDistributionWeighting::dictRTPSet[static_cast<size_t>(set)];
    state.counters["rtp_measured_pct"] = 100.0 * meter.Ratio();
    state.counters["ci95_pct"] = 100.0 * meter.HalfWidth95();
}
BENCHMARK(BM_MirazelReturnToPlayer)
    ->ArgsProduct({{0, 1, 2, 3}, {kNone, kRecommended, kEveryOffer}, {90}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MirazelReturnToPlayer)
    ->ArgsProduct({{1}, {kRecommended, kEveryOffer}, {95}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
