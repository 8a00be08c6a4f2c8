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
    // Sums of win w and cost c per round (hundredths), for the ratio and its variance.
    double w = 0, c = 0, ww = 0, cc = 0, wc = 0;
    int64_t rounds = 0;
    for (auto _ : state) {
        table.math->GetSpinResult();
        const auto cost = static_cast<double>(stake + (extraBalls ? table.BuyOfferedExtraBalls() : 0));
        const auto win = static_cast<double>(table.Win());
        w += win;
        c += cost;
        ww += win * win;
        cc += cost * cost;
        wc += win * cost;
        ++rounds;
    }
    const double n = static_cast<double>(rounds);
    const double rtp = w / c;
    // The return is a ratio of means; its variance by the delta method: Var(w - rtp c) / (n E[c]^2).
    const double meanC = c / n;
    const double residual = std::max(0.0, ww / n - 2 * rtp * wc / n + rtp * rtp * cc / n - std::pow(w / n - rtp * meanC, 2));
    state.counters["rtp_setting"] = setting;
    // Return over everything staked (with extra balls, their prices too).
    state.counters["rtp_measured_pct"] = 100.0 * rtp;
    state.counters["ci95_pct"] = 100.0 * 1.96 * std::sqrt(residual / n) / meanC;
    state.counters["rounds"] = n;
}
// Base rounds are cheap, so they get more rounds and a tighter interval.
BENCHMARK(BM_QuenmoorReturnToPlayer)->ArgsProduct({{88, 90, 92, 94}, {0}})->Iterations(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuenmoorReturnToPlayer)->ArgsProduct({{88, 90, 92, 94}, {1}})->Iterations(2000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
