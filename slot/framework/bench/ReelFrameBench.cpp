#include "engine/bench/support/CountingAllocator.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bench/FixedResult.h"
#include "slot/framework/bench/ReelBenchScene.h"
#include "slot/framework/reels/ReelEvent.h"

#include <benchmark/benchmark.h>

using benchsupport::allocations;

ENGINE_TYPE(ReelBench::FixedResult, "ReelBench.FixedResult") {
    type.Implements<Korvane::Slot::IReelDataSource>().Field("winProxy", &ReelBench::FixedResult::winProxy,
                                                            {{"inject"}});
}

namespace {

using ReelBench::CountFrameAllocations;
using ReelBench::ReelScene;

// Reels at rest: nothing rolls, so a frame should cost the reels nothing.
void BM_IdleReelFrame(benchmark::State& state) {
    ReelScene scene;
    CountFrameAllocations(state);
}
BENCHMARK(BM_IdleReelFrame)->Unit(benchmark::kMicrosecond);

// Five columns rolling while the result is awaited: a pass every few frames per column, each
// recycling a cell and reporting the symbol that entered.
void BM_SpinningReelFrame(benchmark::State& state) {
    ReelScene scene;
    scene.Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFrames(10);
    CountFrameAllocations(state);
}
BENCHMARK(BM_SpinningReelFrame)->Unit(benchmark::kMicrosecond);

// Whole spins, from the request to the last column's stop (about 160 frames; 230 are run): the allocations of
// the release, the settling tweens and the reports, spread over the spin's frames.
void BM_WholeSpin(benchmark::State& state) {
    ReelScene scene;
    int64_t frames = 0;
    uint64_t allocated = 0;
    int64_t spins = 0;
    for (auto _ : state) {
        const uint64_t before = allocations.load(std::memory_order_relaxed);
        scene.Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
        for (int i = 0; i < 30; ++i, ++frames) engine::Engine::Tick();
        scene.Broadcast(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP);
        for (int i = 0; i < 200; ++i, ++frames) engine::Engine::Tick();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        if (scene.reels->reelState == Korvane::Slot::ReelState::Idle) ++spins;
    }
    if (spins != static_cast<int64_t>(state.iterations())) state.SkipWithError("a spin did not stop in its frames");
    state.counters["allocs_per_spin"] = static_cast<double>(allocated) / static_cast<double>(spins);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_WholeSpin)->Unit(benchmark::kMillisecond);

}  // namespace
