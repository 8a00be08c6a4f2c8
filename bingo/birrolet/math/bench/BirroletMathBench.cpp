// Plays the Birrolet math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/birrolet/math/BonusGameObject.h"
#include "bingo/birrolet/math/BzRng.h"
#include "bingo/birrolet/math/DynamicDistributionWeighting.h"
#include "bingo/birrolet/math/MathGameFeature_QLV004.h"
#include "bingo/birrolet/math/MathObjectFactory.h"
#include "bingo/common/math/MathBenchMain.h"
#include "bingo/common/math/RoundSimulatorBench.h"

using namespace MathDLL_QLV004;

namespace {

struct Table : BingoMath::FactoryTable<Data::SpinResultData, Rng::SeededRng, DynamicDistributionWeighting,
                                       Core::MathObjectFactory, BonusGameObject> {
    Table(int32_t setting, uint64_t seed) : FactoryTable(setting, seed, MathGameFeature_QLV004::Table()) {}
};

void BM_BirroletBaseRounds(benchmark::State& state) { BingoMath::BaseRoundsBench<Table>(state); }
BENCHMARK(BM_BirroletBaseRounds);

void BM_BirroletReturnToPlayer(benchmark::State& state) { BingoMath::ReturnToPlayerBench<Table>(state, 2000); }
BENCHMARK(BM_BirroletReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {0}})
    ->Iterations(5000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BirroletReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {1}})
    ->Iterations(2000000)
    ->Apply(BingoMath::CountedRounds)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return BingoMath::MathBenchMain(argc, argv); }
