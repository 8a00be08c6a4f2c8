// Plays the Halvane math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/common/math/RoundSimulatorBench.h"
#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/math/DynamicDistributionWeighting.h"
#include "bingo/halvane/math/HalvaneBonusGameObject.h"
#include "bingo/halvane/math/MathObjectFactory.h"

using namespace MathDLL_QLV005;

namespace {

// A triggered card's battle bonus, in hundredths of a credit: every level's total at the play's bet.
struct BattleBonus {
    Core::HalvaneBonusGameObject bonus;
    const Data::SpinResultData* play;
    int64_t GetBonusResult(const BingoMath::PatternBingoCard&) {
        int64_t won = 0;
        for (const auto& level : bonus.GetBonusResult(play->Bet)) won += level.TotalScore();
        return won * 100;
    }
};

struct Table {
    Rng::SeededRng rng;
    RandomAlgorithm::DynamicDistributionWeighting rtp;
    std::unique_ptr<Core::IMathBase> math;
    BattleBonus bonus;
    BingoMath::RoundSimulator<Data::SpinResultData, BattleBonus> game;

    Table(int32_t setting, uint64_t seed)
        : rng(seed),
          rtp(setting),
          math(Core::MathObjectFactory::Create(1, rng, rtp)),
          bonus{Core::HalvaneBonusGameObject(rng), &math->SpinResult()},
          game(*math, bonus) {}
};

void BM_HalvaneBaseRounds(benchmark::State& state) { BingoMath::BaseRoundsBench<Table>(state); }
BENCHMARK(BM_HalvaneBaseRounds);

void BM_HalvaneReturnToPlayer(benchmark::State& state) { BingoMath::ReturnToPlayerBench<Table>(state, 3000); }
BENCHMARK(BM_HalvaneReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {0}})
    ->Iterations(5000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalvaneReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {1}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
