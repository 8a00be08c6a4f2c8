#include "core/IListener.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/loop/Engine.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SlotSceneFixture.h"

#include <benchmark/benchmark.h>


using benchsupport::allocations;

namespace ReelBench {

// A result for five columns of 30 symbols.
struct FixedResult : Korvane::Slot::IReelDataSource {
    std::vector<Korvane::Slot::ReelStrip> reelStrips;
    FixedResult() {
        for (int32_t c = 0; c < 5; ++c) {
            std::vector<int32_t> ids;
            for (int32_t i = 0; i < 30; ++i) ids.push_back((i * 7 + c) % 10);
            reelStrips.push_back(std::make_shared<std::vector<int32_t>>(ids));
        }
    }
    std::vector<int32_t> rngInfo() const override { return {3, 14, 15, 9, 26}; }
    std::vector<Korvane::Slot::ReelStrip> strips() const override { return reelStrips; }
    int32_t screenRowCount(int32_t) const override { return 3; }
    std::vector<Korvane::Slot::ReelStrip> baseGameStrips() const override { return reelStrips; }
};

}  // namespace ReelBench

ENGINE_TYPE(ReelBench::FixedResult, "ReelBench.FixedResult") { type.Implements<Korvane::Slot::IReelDataSource>(); }

namespace {

// A game scene at 60 frames a second holding a registered 5 x 3 reel set.
class ReelScene {
public:
    ReelScene() {
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::Log::SetConsoleEnabled(false);
        scene_ = engine::GameObject::Create("SlotScene");
        scene_->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(slottest::SceneMap(
            "    <BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>ReelBench.FixedResult</to></BindMap>\n"))};
        bus_ = Injector::Get(*engine::TypeRegistry::Of<IListener>()).As<IListener>();
        reels = ReelFixture::BuildReelSet(5, 3, ReelFixture::SymbolSettings(10), [](Korvane::Slot::ReelView&) {});
        engine::Engine::RunFrames(10);
    }
    ~ReelScene() {
        bus_.reset();
        Injector::Release();
        engine::Engine::Reset();
    }
    void Broadcast(const char* message) { bus_->Broadcast(message); }

    Korvane::Slot::ReelView* reels = nullptr;

private:
    engine::GameObject* scene_ = nullptr;
    std::shared_ptr<IListener> bus_;
};

// Frames of the scene as it stands, 600 an iteration; reports the allocations per frame.
void CountFrameAllocations(benchmark::State& state) {
    uint64_t allocated = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = allocations.load(std::memory_order_relaxed);
        for (int i = 0; i < 600; ++i) engine::Engine::Tick();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        frames += 600;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}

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
