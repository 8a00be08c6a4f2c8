// A frame of Sabrethil's five reels while they roll reversed, and whole reversed spins; this source
// replaces the global allocation functions, so the allocations are counted.
#include "engine/bench/support/ReplaceAllocation.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bench/FixedResult.h"
#include "slot/framework/bench/ReelBenchScene.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/games/Sabrethil/CustomReelView.h"
#include "slot/games/Sabrethil/CustomSingleReelView.h"

#include <benchmark/benchmark.h>

ENGINE_TYPE(ReelBench::FixedResult, "ReelBench.FixedResult") {
    type.Implements<Korvane::Slot::IReelDataSource>().Field("winProxy", &ReelBench::FixedResult::winProxy,
                                                            {{"inject"}});
}

namespace {

using Korvane::Slot::Sabrethil::CustomReelView;
using Korvane::Slot::Sabrethil::CustomSingleReelView;

// A game scene at 60 frames a second holding Sabrethil's 5 x 3 reel set with its own mediator,
// every column reversed.
class ReversedReelScene {
public:
    ReversedReelScene() {
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::Log::SetConsoleEnabled(false);
        scene_ = engine::GameObject::Create("SlotScene");
        scene_->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(slottest::SceneMap(
            "    <BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>ReelBench.FixedResult</to></BindMap>\n"
            "    <BindMap><bind>Korvane.Slot.ReelViewMediator</bind>"
            "<to>Korvane.Slot.Sabrethil.CustomReelViewMediator</to></BindMap>\n"))};
        bus_ = Injector::Get(*engine::TypeRegistry::Of<IListener>()).As<IListener>();
        reels = ReelFixture::BuildReelSet<CustomReelView, CustomSingleReelView>(5, 3, settings,
                                                                                [](Korvane::Slot::ReelView&) {});
        for (const auto& column : reels->singleReelViews)
            dynamic_cast<CustomSingleReelView*>(column.Get())->isReverse = true;
        engine::Engine::RunFrames(10);
    }
    ~ReversedReelScene() {
        bus_.reset();
        Injector::Release();
        engine::Engine::Reset();
    }
    void Broadcast(const char* message) { bus_->Broadcast(message); }

    std::shared_ptr<Korvane::Slot::SymbolSettingCollection> settings = ReelFixture::SymbolSettings(10);
    CustomReelView* reels = nullptr;

private:
    engine::GameObject* scene_ = nullptr;
    std::shared_ptr<IListener> bus_;
};

// Five reversed columns rolling while the result is awaited, past their start move: a pass every
// few frames per column, each drawing the next strip symbol backwards.
void BM_ReversingReelFrame(benchmark::State& state) {
    ReversedReelScene scene;
    scene.Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFrames(30);
    ReelBench::CountFrameAllocations(state);
}
BENCHMARK(BM_ReversingReelFrame)->Unit(benchmark::kMicrosecond);

// Whole reversed spins, from the request to the last column's stop.
void BM_WholeReversedSpin(benchmark::State& state) {
    ReversedReelScene scene;
    int64_t frames = 0;
    uint64_t allocated = 0;
    int64_t spins = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocations.load(std::memory_order_relaxed);
        scene.Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
        for (int i = 0; i < 30; ++i, ++frames) engine::Engine::Tick();
        scene.Broadcast(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP);
        for (int i = 0; i < 200; ++i, ++frames) engine::Engine::Tick();
        allocated += benchsupport::allocations.load(std::memory_order_relaxed) - before;
        if (scene.reels->reelState == Korvane::Slot::ReelState::Idle) ++spins;
    }
    if (spins != static_cast<int64_t>(state.iterations())) state.SkipWithError("a spin did not stop in its frames");
    state.counters["allocs_per_spin"] = static_cast<double>(allocated) / static_cast<double>(spins);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BM_WholeReversedSpin)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
