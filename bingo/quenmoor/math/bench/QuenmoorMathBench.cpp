// Plays the Quenmoor math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/quenmoor/math/BonusGameObject.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/MathObjectFactory.h"
#include "bingo/quenmoor/math/SeededRng.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

using namespace MathDLL_QLV003;

namespace {

struct Table {
    Rng::SeededRng rng;
    DynamicDistributionWeighting rtp;
    std::unique_ptr<Core::IMathBase> math;
    BonusGameObject bonus;

    Table(int32_t setting, uint64_t seed)
        : rng(seed),
          rtp(setting),
          math(Core::MathObjectFactory::Create(1, rng, rtp, 90.0, -1, 1, 100, 200)),
          bonus(math->SpinResult(), rng, rtp, MathGameFeature_QLV003::Table(),
                MathGameFeature_QLV003::BONUS_REDUCE_DRAW_BALL_COUNT()) {
        math->GetChangeCardInfo();
        auto& r = math->SpinResult();
        r.Bet = 1;
        r.CardAmount = 4;
        r.ary_PickCards.fill(true);
    }

    // The round's win in hundredths: the cards' pays and every triggered card's bonus game.
    int64_t Win() {
        const auto& r = math->SpinResult();
        int64_t win = 0;
        for (const auto& card : r.ary_clsCardResult) win += card.uiWon;
        for (int32_t id : r.m_vec_TriggerBonusCardIDs) win += bonus.GetBonusResult(math->vec_cCards()[static_cast<size_t>(id)]);
        return win;
    }

    // Buys extra balls while the math offers them (a card can still pay 8 bets), choosing the best
    // number for a wild ball; returns what they cost, in hundredths.
    int64_t BuyOfferedExtraBalls() {
        auto& r = math->SpinResult();
        int64_t cost = 0;
        for (int32_t bought = 0; bought < 12 && r.HasExtraBall; ++bought) {
            if (r.ExtraBallState != NextExtralType::FreeBall) cost += r.uiExtraballCredit;
            if (math->PickExtraBall()) {
                const std::vector<int32_t> pool = math->GetRemainBall();
                r.HasWild = true;
                r.WildBallNumber = std::find(pool.begin(), pool.end(), r.PossibleCandidate) != pool.end()
                                       ? r.PossibleCandidate
                                       : pool.front();
            } else {
                r.HasWild = false;
            }
            math->CalculateExtraBallResult();
        }
        math->GameEnd();
        return cost;
    }
};

void BM_QuenmoorBaseRounds(benchmark::State& state) {
    Table table(90, 1);
    for (auto _ : state) {
        table.math->GetSpinResult();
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
    const int64_t stake = 4 * 100;  // four cards at bet 1, in hundredths
    double sum = 0, sumSquares = 0, won = 0, staked = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        table.math->GetSpinResult();
        const int64_t cost = stake + (extraBalls ? table.BuyOfferedExtraBalls() : 0);
        const auto win = static_cast<double>(table.Win());
        const double ratio = win / static_cast<double>(stake);
        sum += ratio;
        sumSquares += ratio * ratio;
        won += win;
        staked += static_cast<double>(cost);
        ++rounds;
    }
    const double n = static_cast<double>(rounds);
    const double mean = sum / n;
    const double sd = std::sqrt(std::max(0.0, sumSquares / n - mean * mean));
    state.counters["rtp_setting"] = setting;
    // Return over everything staked (with extra balls, their prices too).
    state.counters["rtp_measured_pct"] = 100.0 * won / staked;
    // Half-width of the 95 % interval of the base-stake return per round.
    state.counters["ci95_pct"] = 100.0 * 1.96 * sd / std::sqrt(n);
    state.counters["rounds"] = n;
}
BENCHMARK(BM_QuenmoorReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {0, 1}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
