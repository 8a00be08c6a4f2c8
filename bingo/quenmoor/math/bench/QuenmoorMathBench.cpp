// Plays the Quenmoor math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/common/math/RoundSimulatorBench.h"
#include "bingo/quenmoor/math/BonusGameObject.h"
#include "bingo/quenmoor/math/MathGameFeature_QLV003.h"
#include "bingo/quenmoor/math/MathObjectFactory.h"
#include "bingo/quenmoor/math/SeededRng.h"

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

void BM_QuenmoorBaseRounds(benchmark::State& state) { BingoMath::BaseRoundsBench<Table>(state); }
BENCHMARK(BM_QuenmoorBaseRounds);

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
