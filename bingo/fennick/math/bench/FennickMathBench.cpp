// Plays Fennick's math headless on a seeded source: base rounds per second on one core, and the
// return to player per RTP setting with its 95 % confidence interval, with and without extra
// balls (every extra ball the math offers bought, a wild ball placed on the best number).
#include "bingo/common/math/RoundSimulatorBench.h"
#include "bingo/fennick/math/BzRng.h"
#include "bingo/fennick/math/MathBaseObject.h"

#include <algorithm>
#include <vector>

using namespace MathDLL_QLV007;

namespace {

// Four cards at bet 1, money in hundredths of a credit.
struct FennickRounds {
    MathBaseObject* math;

    explicit FennickRounds(MathBaseObject& m) : math(&m) {
        math->GetChangeCardInfo();
        SpinResultData& r = math->SpinResult();
        r.Bet = 1;
        r.CardAmount = 4;
        r.ary_PickCards.fill(false);
        std::fill_n(r.ary_PickCards.begin(), 4, true);
    }
    void PlayBase() { math->GetSpinResult(); }
    int64_t Win() const {
        int64_t win = 0;
        for (const auto& card : math->SpinResult().ary_clsCardResult)
            win += static_cast<int64_t>(card.uiWon) + card.ary_uiExtraWon[0] + card.ary_uiExtraWon[1];
        return win;
    }
    int64_t BuyOfferedExtraBalls() {
        SpinResultData& r = math->SpinResult();
        int64_t cost = 0;
        for (int32_t bought = 0; bought < 10 && r.HasExtraBall; ++bought) {
            if (r.ExtraBallState != BingoMath::NextExtralType::FreeBall) cost += r.uiExtraballCredit;
            r.HasWild = math->PickExtraBall();
            if (r.HasWild) {
                const std::vector<int32_t> pool = math->GetRemainBall();
                r.WildBallNumber = std::find(pool.begin(), pool.end(), r.PossibleCandidate) != pool.end()
                                       ? r.PossibleCandidate
                                       : pool.front();
            }
            math->CalculateExtraBallResult();
            r.HasWild = false;
        }
        return cost;
    }
    // `extra` takes what the balls bought added to the win against their cost, in the rounds that
    // offered them.
    void PlayRound(bool extraBalls, BingoMath::ReturnMeter& meter, BingoMath::ReturnMeter* extra = nullptr) {
        PlayBase();
        const bool offered = math->SpinResult().HasExtraBall;
        const int64_t dealt = Win();
        const int64_t bought = extraBalls ? BuyOfferedExtraBalls() : 0;
        const int64_t won = Win();
        meter.Add(static_cast<double>(won), static_cast<double>(4 * 100 + bought));
        if (extra && extraBalls && offered) extra->Add(static_cast<double>(won - dealt), static_cast<double>(bought));
        math->GameEnd();
    }
};

struct Table {
    Rng::SeededRng rng;
    MathBaseObject live;
    MathBaseObject* math;
    FennickRounds game;
    Table(int32_t setting, uint64_t seed) : rng(seed), live(rng, setting, 1, 20, 30), math(&live), game(live) {}
};

void BM_FennickBaseRounds(benchmark::State& state) { BingoMath::BaseRoundsBench<Table>(state); }
BENCHMARK(BM_FennickBaseRounds);

// Arguments: the RTP setting and 1 to buy the extra balls offered.
void BM_FennickReturnToPlayer(benchmark::State& state) { BingoMath::ReturnToPlayerBench<Table>(state, 5100); }
BENCHMARK(BM_FennickReturnToPlayer)
    ->ArgsProduct({{80, 85, 90, 95}, {0}})
    ->Iterations(5000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FennickReturnToPlayer)
    ->ArgsProduct({{80, 85, 90, 95}, {1}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
