// One frame of round 2's jump-out phase on a 5 x 4 screen: twenty figures leaving their cells, ten
// of them marked and leaving as two, each mover flying and fading (about sixty live tweens). Its
// allocations per frame are reported; after warm-up there are none.
#include "app/bridge/GameBridge.h"
#include "core/InjectSettingContainer.h"
#include "core/Injector.h"
#include "core/XMLParser.h"
#include "engine/bench/support/CountingAllocator.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/tests/SceneMap.h"
#include "slot/games/Kestavar/KestavarRound2LockWildView.h"
#include "slot/games/Kestavar/Kestavar_JumpOutMove.h"

#include <benchmark/benchmark.h>

#include <vector>

using benchsupport::allocations;
using namespace Korvane::Slot;
using namespace Korvane::Slot::Kestavar;

namespace {

// Seconds a jump lasts. At the manual clock's 1/60 s a frame this is about 60 million frames, so
// the figures stay in flight while frames are measured.
constexpr float kForever = 1'000'000;

// Builds the smallest scene the jump-out phase runs in and starts the phase in its constructor, so
// the benchmark only has to tick the engine.
struct JumpScene {
    JumpScene() {
        engine::Engine::Reset();
        engine::Engine::UseManualClock(1.0f / 60);
        engine::Log::SetConsoleEnabled(false);
        scene = engine::GameObject::Create("SlotScene");
        scene->AddComponent<ZentIoC::InjectSettingContainer>()->setting = {XMLParser().ParseMap(slottest::SceneMap())};
        symbol = engine::GameObject::Create("Overlay");
        // The overlay and the mover are only templates for the view to copy; inactive, they add no
        // work of their own to the measured frame.
        symbol->SetActive(false);
        symbol->AddComponent<SymbolView>()->foreground = symbol->AddComponent<engine::SpriteRenderer>();
        mover = engine::GameObject::Create("JumpOut");
        mover->SetActive(false);
        mover->AddComponent<engine::SpriteRenderer>();
        mover->AddComponent<Kestavar_JumpOutMove>();
        layer = engine::GameObject::Create("LockWilds");
        // The layer stays inactive until the prefabs and timings are set, so the view first
        // becomes active with all of them in place.
        layer->SetActive(false);
        view = layer->AddComponent<KestavarRound2LockWildView>();
        view->symbolPrefab = symbol;
        view->kestavarOutPrefab = mover;
        // With both delays at zero no figure waits for its row, so the warm-up frames are enough
        // for all of them to take off.
        view->kestavarJumpOutDelay = 0;
        view->kestavarJumpOutRowDelay = 0;
        view->kestavarJumpOutDuration = kForever;
        layer->SetActive(true);
        std::vector<std::vector<SymbolViewInfo>> cells(5, std::vector<SymbolViewInfo>(4));
        for (size_t reel = 0; reel < 5; ++reel)
            for (size_t row = 0; row < 4; ++row)
                cells[reel][row].position = {static_cast<float>(reel), -static_cast<float>(row)};
        view->InitSymbolView(cells);
        // Rows 0 and 2 of each of the five reels are marked with 2, ten cells in all. The other
        // ten send one mover each and the marked ones two, so 10 + 20 = 30 movers, with two tweens
        // each, give the sixty.
        FigureGrid grid(5, std::vector<int32_t>(4, 1));
        for (size_t reel = 0; reel < 5; ++reel) grid[reel][0] = grid[reel][2] = 2;
        view->PlayFeatureAnimation(grid, Round2State::JumpOut, false);
    }
    // The layer goes before the two templates it refers to, and the object holding the injection
    // setting goes only after the bridge and the injector have been released.
    ~JumpScene() {
        engine::Object::DestroyImmediate(layer);
        engine::Object::DestroyImmediate(mover);
        engine::Object::DestroyImmediate(symbol);
        GameBridge::Instance()->OnRelease();
        Injector::Release();
        engine::Object::DestroyImmediate(scene);
        engine::Engine::Reset();
    }
    engine::GameObject* scene = nullptr;
    engine::GameObject* symbol = nullptr;
    engine::GameObject* mover = nullptr;
    engine::GameObject* layer = nullptr;
    KestavarRound2LockWildView* view = nullptr;
};

void BM_RoundTwoJumpOutFrame(benchmark::State& state) {
    JumpScene scene;
    engine::Engine::RunFrames(10);  // warm up: every figure has taken off
    uint64_t allocated = 0;
    for (auto _ : state) {
        // The counter is read right around Tick, so allocations made by the benchmark library
        // between frames are left out.
        const uint64_t before = allocations.load(std::memory_order_relaxed);
        engine::Engine::Tick();
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    // A counter at zero means the figures have finished, and the average would then include frames
    // with nothing moving.
    if (scene.view->animationCounter == 0) state.SkipWithError("the phase ended inside the measurement");
    state.counters["figures"] = static_cast<double>(scene.view->animationCounter);
    state.counters["tweens"] = static_cast<double>(engine::Tweens::TotalPlayingTweens());
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RoundTwoJumpOutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
