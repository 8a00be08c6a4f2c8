/*
 * Builds a reel scene and counts what its frames allocate, for several benchmarks to share.
 * ReelScene sets up the container, then the bus and the reels, and runs ten frames to settle;
 * Broadcast then drives it. Engine and injector are shared by the whole process, so two scenes
 * cannot live side by side.
 */
#pragma once

#include "core/IListener.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/loop/Engine.h"
#include "engine/runtime/Log.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SceneMap.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace ReelBench {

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
        reels = ReelFixture::BuildReelSet(5, 3, settings, [](Korvane::Slot::ReelView&) {});
        engine::Engine::RunFrames(10);
    }
    ~ReelScene() {
        bus_.reset();
        Injector::Release();
        engine::Engine::Reset();
    }
    void Broadcast(const char* message) { bus_->Broadcast(message); }
    // Works on whichever container is installed at the time, so GridScene can use it too.
    template <class T>
    static std::shared_ptr<T> Shared() {
        return Injector::Get(*engine::TypeRegistry::Of<T>()).template As<T>();
    }

    // Ten symbols cover the ids 0 to 9 found on FixedResult's strips.
    std::shared_ptr<Korvane::Slot::SymbolSettingCollection> settings = ReelFixture::SymbolSettings(10);
    Korvane::Slot::ReelView* reels = nullptr;

private:
    engine::GameObject* scene_ = nullptr;
    std::shared_ptr<IListener> bus_;
};

// Frames of the scene as it stands, 600 an iteration; reports the allocations per frame and the
// time of one frame.
inline void CountFrameAllocations(benchmark::State& state) {
    uint64_t allocated = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const uint64_t before = benchsupport::allocations.load(std::memory_order_relaxed);
        for (int i = 0; i < 600; ++i) engine::Engine::Tick();
        allocated += benchsupport::allocations.load(std::memory_order_relaxed) - before;
        frames += 600;
    }
    // Divided as doubles, so 300 allocations in 600 frames give 0.5 and not 0.
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
    // kIsRate divides the frames by the elapsed time and kInvert turns that over: 6,000 frames in
    // 0.3 s are 20,000 a second, reported as 0.00005 s.
    state.counters["s_per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace ReelBench
