/*
 * Measures what one engine frame costs, in time and heap allocations, for scenes of behaviours,
 * timer coroutines, videos and an idle UI tree, and what one SendMessage costs. Each benchmark
 * resets the engine, builds its scene, warms it up so that growing lists are not counted, and then
 * reads the allocation counter before and after each tick or message. The replacement header
 * included first defines the global allocation functions for this executable, which is what makes
 * that counter move. Engine state is global, so each benchmark resets it again at its end.
 */
#include "engine/bench/support/ReplaceAllocation.h"
#include "engine/device/Screen.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/sdk/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

using benchsupport::allocations;

namespace {

using namespace engine;

// Update does a single increment, so the frame time reflects the engine's dispatch and not work
// done in the behaviour.
class Spinner : public Behaviour {
public:
    int64_t turns = 0;

protected:
    void Update() override { ++turns; }
};

// Expects the caller to have built the scene already. The 30 warm-up frames run before the timed
// loop and are in neither counter.
void MeasureFrames(benchmark::State& state, double itemsPerFrame, const char* perItem) {
    Engine::RunFrames(30);  // warm up: queues and lists reach their working size
    size_t allocated = 0;
    for (auto _ : state) {
        size_t before = allocations.load(std::memory_order_relaxed);
        Engine::Tick();
        // The counter covers the whole process, so allocations made by other threads during the
        // tick are included.
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    const double frames = static_cast<double>(state.iterations());
    // kIsRate divides by the elapsed time and kInvert flips the result, which gives seconds per
    // item: 100 frames of 10,000 behaviours in 0.05 s come to 0.05 / 1,000,000, or 50 ns each.
    state.counters[perItem] =
        benchmark::Counter(frames * itemsPerFrame, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / frames;
}

void BM_FrameWithBehaviours(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("Spinner")->AddComponent<Spinner>();
    MeasureFrames(state, count, "time_per_behaviour");
    Engine::Reset();
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

class Waiter : public Behaviour {
public:
    // Never finishes: it counts a wake and waits again, so the number of waiting routines stays
    // the same for the whole run.
    Coroutine Wait(float seconds) {
        for (;;) {
            ++wakes;
            co_yield WaitForSeconds(seconds);
        }
    }
    int64_t wakes = 0;
};

void BM_FrameWithTimerRoutines(benchmark::State& state) {
    Engine::Reset();
    const int count = static_cast<int>(state.range(0));
    Waiter* host = GameObject::Create("Waiters")->AddComponent<Waiter>();
    // The fixed seed repeats the same waits on every run. They differ between routines so that
    // these do not all wake in one frame: a draw of 0.5 gives 0.05 + 0.95 * 0.5 = 0.525 s.
    Random random(7);
    for (int i = 0; i < count; ++i)
        host->StartCoroutine(host->Wait(0.05f + 0.95f * static_cast<float>(random.NextDouble())));
    MeasureFrames(state, count, "time_per_routine");
    // The host has also counted the wakes of the 30 warm-up frames in MeasureFrames, so the
    // divisor includes them. The two numbers must change together.
    state.counters["wakes_per_frame"] = static_cast<double>(host->wakes) / static_cast<double>(state.iterations() + 30);
    Engine::Reset();
}
BENCHMARK(BM_FrameWithTimerRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Draws a playing video's current frame across the screen in every GUI pass.
class VideoScreen : public Behaviour {
public:
    std::shared_ptr<sdk::IVideoPlayer> player;

protected:
    // Uses player without a null check, so it must be assigned before the first frame runs; the
    // benchmark does so right after adding the component.
    void OnGUI() override {
        GUI::DrawTexture(Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                         player->OutputTexture(), ScaleMode::ScaleToFit);
    }
};

// Video frames are painted in place and the draw list keeps its storage: no allocation per frame.
void BM_FrameWithVideosOnScreen(benchmark::State& state) {
    Engine::Reset();
    sdk::Platform::VideoClips().defaultFrameSize = ImageSize{640, 360};
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* screen = GameObject::Create("Video")->AddComponent<VideoScreen>();
        screen->player = sdk::Platform::CreateVideoPlayer();
        // Looping keeps a clip from running out during a long measurement, which would leave
        // frames with less to do.
        screen->player->SetLoop(true);
        screen->player->Load("clip" + std::to_string(i) + ".mp4");
    }
    MeasureFrames(state, count, "time_per_video");
    Engine::Reset();
}
BENCHMARK(BM_FrameWithVideosOnScreen)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace framebench {

// A receiver among components that have other methods, so a lookup by name has several to pass.
class Receiver : public engine::Behaviour {
public:
    void Hit() { ++hits; }
    void HitInt(const int32_t& amount) { hits += amount; }
    void Other() {}
    int64_t hits = 0;
};

// Has no Hit method, so a message that reaches it costs a lookup that finds nothing.
class Bystander : public engine::Behaviour {
public:
    void Other() {}
};

}  // namespace framebench

// Hit is registered twice, once without a parameter and once with an int32_t, so the lookup has
// two candidates of the same name to tell apart by argument.
ENGINE_TYPE(framebench::Receiver, "FrameBench.Receiver") {
    type.Base<engine::Behaviour>()
        .Method("Hit", &framebench::Receiver::Hit)
        .Method("Hit", &framebench::Receiver::HitInt);
    for (const char* name : {"Open", "Close", "Show", "Hide", "Spin", "Stop", "Win", "Lose"})
        type.Method(name, &framebench::Receiver::Other);
}
ENGINE_TYPE(framebench::Bystander, "FrameBench.Bystander") {
    type.Base<engine::Behaviour>();
    for (const char* name : {"Open", "Close", "Show", "Hide", "Spin", "Stop", "Win", "Lose"})
        type.Method(name, &framebench::Bystander::Other);
}

namespace {

// SendMessage to an object with eight components, half of them receivers.
void BM_SendMessage(benchmark::State& state) {
    Engine::Reset();
    GameObject* target = GameObject::Create("Target");
    std::vector<framebench::Receiver*> receivers;
    // Receivers and bystanders alternate on the target, so successful and failed lookups are mixed
    // through its component list.
    for (int i = 0; i < 4; ++i) {
        receivers.push_back(target->AddComponent<framebench::Receiver>());
        target->AddComponent<framebench::Bystander>();
    }
    // Boxed once outside the loop, so making the argument is not part of the measured message. The
    // int32_t matches the parameter of HitInt.
    const Any amount(int32_t{2});
    target->SendMessage("Hit", amount);  // warm up: the reused lists reach their size
    size_t allocated = 0;
    for (auto _ : state) {
        const size_t before = allocations.load(std::memory_order_relaxed);
        target->SendMessage("Hit", amount);
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_message"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(receivers.front()->hits);
    Engine::Reset();
}
BENCHMARK(BM_SendMessage);

}  // namespace

namespace {

// An idle UI frame: a root canvas with a scaler, two nested canvases with a few hundred laid-out
// images and texts, nothing changing. The layout pass still runs every frame; it should cost no heap.
RectTransform* Place(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name);
    auto* rect = object->AddComponent<RectTransform>();
    // A null parent leaves the object without one, as for the root canvas.
    if (parent) rect->SetParent(parent, false);
    rect->SetSizeDelta({100, 40});
    return rect;
}

// Each row adds an item and its label to each of the two panels: 100 rows give 1 + 2 + 2 * 100 * 2
// = 403 objects. It also changes the global screen resolution, which the caller has to put back.
void BuildLobbyLikeTree(int rows) {
    Screen::SetResolution(1280, 720);
    RectTransform* root = Place("Canvas", nullptr);
    root->gameObject()->AddComponent<Canvas>();
    root->gameObject()->AddComponent<CanvasScaler>();
    for (int panel = 0; panel < 2; ++panel) {
        RectTransform* nested = Place("Panel" + std::to_string(panel), root);
        nested->gameObject()->AddComponent<Canvas>();
        nested->gameObject()->AddComponent<VerticalLayoutGroup>();
        for (int row = 0; row < rows; ++row) {
            RectTransform* item = Place("Row" + std::to_string(row), nested);
            item->gameObject()->AddComponent<Image>();
            item->gameObject()->AddComponent<LayoutElement>();
            RectTransform* label = Place("Label", item);
            label->gameObject()->AddComponent<Text>()->SetText("Row " + std::to_string(row));
        }
    }
}

// Counts like MeasureFrames but reports no time per item, since the point is the cost of the whole
// unchanged tree.
void BM_IdleCanvasFrame(benchmark::State& state) {
    Engine::Reset();
    BuildLobbyLikeTree(static_cast<int>(state.range(0)));
    Engine::RunFrames(30);  // warm up: lists reach their working size
    size_t allocated = 0;
    for (auto _ : state) {
        const size_t before = allocations.load(std::memory_order_relaxed);
        Engine::Tick();
        allocated += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocated) / static_cast<double>(state.iterations());
    Engine::Reset();
    // The tree builder changed the resolution, and a later benchmark should not inherit it.
    Screen::Reset();
}
BENCHMARK(BM_IdleCanvasFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
