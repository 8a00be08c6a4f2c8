// Plays the Halvane math headless on a seeded source: base rounds per second on one core, and
// the return to player measured per RTP setting with its 95 % confidence interval.
#include "bingo/common/math/RoundSimulatorBench.h"
#include "bingo/halvane/math/BzRng.h"
#include "bingo/halvane/math/DynamicDistributionWeighting.h"
#include "bingo/halvane/math/HalvaneBonusGameObject.h"
#include "bingo/halvane/math/MathObjectFactory.h"

using namespace MathDLL_QLV005;

namespace {

// A triggered card's battle bonus, in hundredths of a credit: every level's total at the play's
// bet; none when the battles are left out.
template <bool kBattles>
struct BattleBonus {
    Core::HalvaneBonusGameObject bonus;
    const Data::SpinResultData* play;
    int64_t GetBonusResult(const BingoMath::PatternBingoCard&) {
        int64_t won = 0;
        if constexpr (kBattles)
            for (const auto& level : bonus.GetBonusResult(play->Bet)) won += level.TotalScore();
        return won * 100;
    }
};

template <bool kBattles>
struct TableOf {
    Rng::SeededRng rng;
    RandomAlgorithm::DynamicDistributionWeighting rtp;
    std::unique_ptr<Core::IMathBase> math;
    BattleBonus<kBattles> bonus;
    BingoMath::RoundSimulator<Data::SpinResultData, BattleBonus<kBattles>> game;

    TableOf(int32_t setting, uint64_t seed)
        : rng(seed),
          rtp(setting),
          math(Core::MathObjectFactory::Create(1, rng, rtp)),
          bonus{Core::HalvaneBonusGameObject(rng), &math->SpinResult()},
          game(*math, bonus) {}
};
using Table = TableOf<true>;

void BM_HalvaneBaseRounds(benchmark::State& state) { BingoMath::BaseRoundsBench<Table>(state); }
BENCHMARK(BM_HalvaneBaseRounds);

// Arguments: the RTP setting and 1 to buy the extra balls offered.
void BM_HalvaneReturnToPlayer(benchmark::State& state) { BingoMath::ReturnToPlayerBench<Table>(state, 3000); }
BENCHMARK(BM_HalvaneReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {0}})
    ->Iterations(5000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HalvaneReturnToPlayer)
    ->ArgsProduct({{88, 90, 92, 94}, {1}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);

// The same without the battle bonus: what the cards and the extra balls return on their own.
void BM_HalvaneReturnToPlayerWithoutBattles(benchmark::State& state) {
    BingoMath::ReturnToPlayerBench<TableOf<false>>(state, 3000);
}
BENCHMARK(BM_HalvaneReturnToPlayerWithoutBattles)
    ->ArgsProduct({{88, 90, 92, 94}, {0, 1}})
    ->Iterations(2000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
