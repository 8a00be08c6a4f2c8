// One frame of a cascade step on the replacement overlay: all twenty cells of the 5 x 4 screen
// shaking, or fading into their shatter while the new symbols fall. Its allocations per frame are
// reported; after warm-up there are none.
#include "app/bridge/GameBridge.h"
#include "core/IListener.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "slot/framework/tests/SceneMap.h"
#include "slot/games/Ellowyn/FeatureProxy.h"
#include "slot/games/Ellowyn/ReplaceSymbolControlView.h"
#include "slot/games/Ellowyn/tests/EllowynCells.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using benchsupport::allocations;
using namespace Korvane::Slot;
using namespace Korvane::Slot::Ellowyn;

namespace {

// At 60 frames per second this many seconds are 60 million frames, far more than a measurement is
// expected to run, so a phase given this length stays in progress.
constexpr float kForever = 1'000'000;

// A game scene with the overlay built over a 5 x 4 screen, every cell of it winning.
struct StepScene {
    // Shake keeps the cells in the first phase. ShatterAndFall skips it and keeps the fade and the
    // fall running side by side.
    enum class Phase { Shake, ShatterAndFall };

    // The engine is reset and put on the manual clock before any object exists, and the injection
    // container gets its setting before the overlay is switched on.
    explicit StepScene(Phase phase) {
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::Log::SetConsoleEnabled(false);
        scene = engine::GameObject::Create("SlotScene");
        scene->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(slottest::SceneMap())};
        cellTemplate = engine::GameObject::Create("Cell");
        cellTemplate->SetActive(false);
        auto* cell = ellowyntest::DressCell(cellTemplate);

        overlay = engine::GameObject::Create("Overlay");
        // Inactive while its fields are set, so the view wakes with its template, sprites and
        // timing in place.
        overlay->SetActive(false);
        view = overlay->AddComponent<ReplaceSymbolControlView>();
        view->symbolview = cell;
        for (int32_t id = 0; id < FeatureProxy::kSymbolCount; ++id)
            view->symbol.push_back(std::make_shared<engine::Sprite>("S" + std::to_string(id), nullptr, engine::Rect{}));
        // A shake of kForever holds the step in its first phase. A shake of 0 with both delays at
        // 0 lets the fade and the fall begin during the warm-up, and their kForever lengths keep
        // them from ending.
        const bool shake = phase == Phase::Shake;
        view->shakeDuration = shake ? kForever : 0;
        view->delayCallShatterDuration = 0;
        view->alphaDuration = kForever;
        view->delayFallDuration = 0;
        view->fallDuration = kForever;
        overlay->SetActive(true);

        std::vector<std::vector<SymbolViewInfo>> cells(5, std::vector<SymbolViewInfo>(4));
        for (size_t reel = 0; reel < 5; ++reel)
            for (size_t row = 0; row < 4; ++row)
                cells[reel][row].position = {static_cast<float>(reel), -static_cast<float>(row)};
        view->CheckReplaceSymbol(cells, GameScene::Base);
        // All 5 x 4 = 20 cells are hit, each going from symbol 6 to symbol 2, which is the largest
        // step this screen can have.
        const std::vector<std::vector<bool>> hits(5, std::vector<bool>(4, true));
        const std::vector<std::vector<int32_t>> now(5, std::vector<int32_t>(4, 6));
        const std::vector<std::vector<int32_t>> next(5, std::vector<int32_t>(4, 2));
        view->StartStep(hits, now, next);
    }
    // The overlay and its template go first, while the bridge, the injector and the scene object
    // that carries the container still exist; the engine is reset last.
    ~StepScene() {
        engine::Object::DestroyImmediate(overlay);
        engine::Object::DestroyImmediate(cellTemplate);
        GameBridge::Instance()->OnRelease();
        Injector::Release();
        engine::Object::DestroyImmediate(scene);
        engine::Engine::Reset();
    }
    engine::GameObject* scene = nullptr;
    engine::GameObject* cellTemplate = nullptr;
    engine::GameObject* overlay = nullptr;
    ReplaceSymbolControlView* view = nullptr;
};

void RunStepFrames(benchmark::State& state, StepScene::Phase phase) {
    StepScene scene(phase);
    engine::Engine::RunFrames(10);  // warm up: the shatter has begun, the animations started
    uint64_t allocated = 0;
    for (auto _ : state) {
        // The counter is read directly before and after the tick, so what the benchmark loop
        // itself allocates is left out.
        const uint64_t before = allocations.load(std::memory_order_relaxed);
        engine::Engine::Tick();
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    // Checked after the loop, because frames in which the step had already ended would be cheaper
    // and would lower the average unnoticed.
    if (!scene.view->StepRunning()) state.SkipWithError("the step ended inside the measurement");
    // Reported beside the time so that a run which animated fewer cells than expected can be told
    // apart.
    state.counters["cells"] = static_cast<double>(scene.view->hitPos.size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}

void BM_CascadeStepShakeFrame(benchmark::State& state) { RunStepFrames(state, StepScene::Phase::Shake); }
void BM_CascadeStepShatterAndFallFrame(benchmark::State& state) {
    RunStepFrames(state, StepScene::Phase::ShatterAndFall);
}
BENCHMARK(BM_CascadeStepShakeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CascadeStepShatterAndFallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
