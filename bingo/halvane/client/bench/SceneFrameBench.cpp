#include "bingo/common/client/bench/DealingFrames.h"
#include "bingo/common/tests/SceneTitle.h"
#include "bingo/halvane/client/views/BonusGameManager.h"
#include "bingo/halvane/model/PatternBingoManager.h"
#include "bingo/halvane/server/Halvane.h"
#include "engine/bench/support/ReplaceAllocation.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

// The seeded second round of 94 wins card 2 a battle of three levels.
using HalvaneTitle = bingotest::SceneTitle<Tormelis::Halvane::Halvane, RIZori::Halvane::PatternBingoManager,
                                           BingoProtocol::GameType::Halvane, 94>;

// Halvane's dealing frame (see MeasureDealingFrames), its rounds played as a player plays them,
// the battle won on the way played through.
void BM_SceneDealingFrame(benchmark::State& state) { bingobench::MeasureDealingFrames<HalvaneTitle>(state); }
BENCHMARK(BM_SceneDealingFrame)->Unit(benchmark::kMicrosecond);

// A frame of the battle while its second and third levels play: the picks, the exchanges, the
// score board's count and the boards between levels. The first level warms up; the later frames
// are timed and their allocations counted. The second level takes some 2,100 frames and the
// battle ends near frame 3,800, so 3,000 frames see every part of a level at least once.
void BM_BattleFrame(benchmark::State& state) {
    using benchsupport::threadAllocations;
    using Korvane::Bingo::Halvane::BonusGameManager;
    bingobench::TitleSceneRounds<HalvaneTitle> scene;
    const auto battle = [] { return engine::Object::FindObjectOfType<BonusGameManager>(); };
    const auto playing = [&] {
        const BonusGameManager* manager = battle();
        return manager && manager->IsPlaying() && manager->Data().GetCurrentBossID() >= 1;
    };
    for (int frame = 0; frame < 100000 && !playing(); ++frame) {
        scene.Press();
        scene.Frame();
        std::this_thread::yield();
    }
    if (!playing()) return state.SkipWithError("the battle did not reach its second level");
    uint64_t frames = 0, allocations = 0;
    for (auto _ : state) {
        if (!playing()) {
            state.SkipWithError("the battle ended before the frames asked for");
            break;
        }
        scene.Press();
        const uint64_t before = threadAllocations;
        engine::Engine::Tick();
        allocations += threadAllocations - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_BattleFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
