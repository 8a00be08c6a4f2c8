#include "bingo/common/client/views/Ball888Controller.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/bench/support/ReplaceAllocation.h"
#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"

#include <benchmark/benchmark.h>

using benchsupport::allocations;
using namespace engine;
using Korvane::Bingo::Client::Ball888Controller;

namespace {

// A frame of the ball set while it deals: 42 balls, one in flight, the big ball and the pattern
// announcements of a round where every fifth ball completes a line. Dealing a ball allocates
// nothing; a ball that completes a line pauses the balls on a timer object of its own, and that
// object's creation and removal are what a frame still allocates.
void BM_BallDealingFrame(benchmark::State& state) {
    Application::Reset();
    Engine::Reset();
    Engine::UseManualClock(1.0f / 60);
    Log::SetConsoleEnabled(false);
    auto bundle = AssetBundle::LoadFromMemory(
        BundleWriter::FromFolder(Settings::ContentDir() / "bundles" / "quenmoor").Build(), "quenmoor");
    GameObject::Create("TimmerStorage");
    GameObject* root = GameObject::Create("PBController");
    GameObject::Create("CardModule")->transform()->SetParent(root->transform());
    GameObject::Create("Patterns")->transform()->SetParent(root->transform());
    GameObject* set = Object::Instantiate(*bundle->LoadAsset<GameObject>("BallSet"), root->transform());
    auto* balls = set->GetComponent<Ball888Controller>();
    balls->patternSource = [](int32_t i, std::vector<int32_t>& out) {
        if (i % 5 == 4) out.push_back(0);
    };
    std::vector<int32_t> numbers(42, -1);
    for (int32_t i = 0; i < 30; ++i) numbers[static_cast<size_t>(i)] = i + 1;
    const auto deal = [&] {
        balls->BallStandBy();
        balls->SetNumbers(numbers);
        balls->PlayBall();
    };
    Engine::RunFrames(1);
    deal();
    Engine::RunFrames(600);  // warm up: one whole round, so every list has reached its size
    deal();
    Engine::RunFrames(10);
    uint64_t allocated = 0;
    for (auto _ : state) {
        const uint64_t before = allocations.load(std::memory_order_relaxed);
        Engine::Tick();
        allocated += allocations.load(std::memory_order_relaxed) - before;
        if (balls->ballCount() == 30 && !balls->bingoSign->activeSelf()) {
            state.PauseTiming();
            deal();
            Engine::RunFrames(10);
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    bundle->Unload(true);
    Engine::Reset();
}
BENCHMARK(BM_BallDealingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
