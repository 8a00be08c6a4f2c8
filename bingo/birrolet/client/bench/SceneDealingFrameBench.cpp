#include "bingo/birrolet/client/views/BonusGameManager.h"
#include "bingo/birrolet/model/PatternBingoManager.h"
#include "bingo/birrolet/server/Birrolet.h"
#include "bingo/common/client/bench/DealingFrames.h"
#include "bingo/common/tests/SceneTitle.h"
#include "engine/bench/support/ReplaceAllocation.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

using BirroletTitle = bingotest::SceneTitle<Tormelis::Birrolet::Birrolet, RIZori::Birrolet::PatternBingoManager,
                                            BingoProtocol::GameType::Birrolet, 20261227>;

// Birrolet's dealing frame (see MeasureDealingFrames), its rounds played as a player plays them,
// a bonus game won on the way played through.
void BM_SceneDealingFrame(benchmark::State& state) { bingobench::MeasureDealingFrames<BirroletTitle>(state); }
BENCHMARK(BM_SceneDealingFrame)->Unit(benchmark::kMicrosecond);

// The seeded first round of 18853 wins a bonus game on card 2.
using BirroletBonusTitle =
    bingotest::SceneTitle<BirroletTitle::Server, BirroletTitle::Model, BirroletTitle::kGame, 18853>;

// A frame of the bonus scene while its rounds play: the card's balls, its expanding columns, the
// round and win texts. The first round warms up; the frames of rounds 2 to 8 are timed and their
// allocations counted.
void BM_BonusPlayFrame(benchmark::State& state) {
    using benchsupport::threadAllocations;
    using Korvane::Bingo::Birrolet::BonusGameManager;
    bingobench::TitleSceneRounds<BirroletBonusTitle> scene;
    const auto bonus = [] { return engine::Object::FindObjectOfType<BonusGameManager>(); };
    const auto playing = [&] {
        const BonusGameManager* manager = bonus();
        return manager && manager->CurrentBonusState() == bingobench::GameState::BonusPlay &&
               manager->CurrentRound() >= 2;
    };
    for (int frame = 0; frame < 100000 && !playing(); ++frame) {
        scene.Press();
        scene.Frame();
        std::this_thread::yield();
    }
    if (!playing()) return state.SkipWithError("the bonus game did not reach its second round");
    uint64_t frames = 0, allocations = 0;
    for (auto _ : state) {
        if (!playing()) {
            state.SkipWithError("the bonus game ended before the frames asked for");
            break;
        }
        const uint64_t before = threadAllocations;
        engine::Engine::Tick();
        allocations += threadAllocations - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
// Fewer frames than rounds 2 to 8 take at 60 frames a second.
BENCHMARK(BM_BonusPlayFrame)->Iterations(400)->Unit(benchmark::kMicrosecond);

}  // namespace
