/*
 * Runs the frame loop: Tick advances the clocks, then calls hooks, scene loading, behaviours and
 * routines in a fixed order. AdvanceClock feeds scaled time to an accumulator that RunFixedSteps
 * spends in whole steps. Hooks of all phases share one list; removal during a frame only marks
 * them, and Tick erases them once the frame's work is over. Modules are kept apart from the rest
 * of the state, so Reset leaves them registered.
 */
#include "engine/loop/Engine.h"

#include "engine/device/Application.h"
#include "engine/loop/MainThread.h"
#include "engine/loop/RoutineRunner.h"
#include "engine/loop/Time.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Held by pointer, so a hook being called stays in place when it adds another and the list grows.
struct Hook {
    int32_t id;
    FramePhase phase;
    std::function<void()> call;
    bool removed;
};

struct EngineState {
    ClockMode mode = ClockMode::Manual;
    float step = 1.0f / 60.0f;
    Clock::time_point start = Clock::now();
    Clock::time_point lastFrame = Clock::now();
    double speed = 1;  // real clock: engine seconds per wall second
    double fixedAccumulator = 0;
    bool inFrame = false;
    std::vector<std::unique_ptr<Hook>> hooks;
    int32_t nextHookId = 1;
    bool hooksChanged = false;
    bool subscribed = false;
    int listeners[3] = {0, 0, 0};
};

// A function-local static, so modules can register during static initialisation in whatever order
// the files are initialised; the list is never destroyed.
std::vector<Engine::Module>& Modules() {
    static std::vector<Engine::Module>* modules = new std::vector<Engine::Module>();
    return *modules;
}

EngineState& State() {
    static EngineState* state = new EngineState();
    return *state;
}

// Drops the ids it holds before adding new listeners, so calling it again does not leave a notice
// delivered twice.
void Subscribe() {
    EngineState& state = State();
    for (int id : state.listeners)
        if (id != 0) Application::RemoveListener(id);
    state.listeners[0] = Application::AddPauseListener([](bool paused) { Engine::NotifyPause(paused); });
    state.listeners[1] = Application::AddFocusListener([](bool focused) { Engine::NotifyFocus(focused); });
    state.listeners[2] = Application::AddQuitListener([] { Engine::NotifyQuit(); });
    state.subscribed = true;
}

void RunHooks(FramePhase phase) {
    for (const Engine::Module& module : Modules()) {
        if (module.phase != phase || !module.tick) continue;
        ContainLogged(module.name, {}, module.tick);
    }
    EngineState& state = State();
    // Taken before the loop, so hooks added by these calls are not reached in this pass.
    const size_t count = state.hooks.size();
    for (size_t i = 0; i < count; ++i) {
        Hook* hook = state.hooks[i].get();
        if (hook->removed || hook->phase != phase) continue;
        ContainLogged("Engine.FrameHook", {}, hook->call);
    }
}

void AdvanceClock() {
    EngineState& state = State();
    detail::TimeState& time = detail::TheTime();
    double unscaled;
    if (state.mode == ClockMode::Manual) {
        unscaled = state.step;
        time.realtime += unscaled;
    } else {
        int rate = Application::targetFrameRate();
        if (rate <= 0) rate = 60;
        // Wall time per frame: at a rate of 60 and a speed of 2 this is about 8.3 ms, which then
        // counts as about 16.7 ms of engine time.
        const auto frameLength =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate / state.speed));
        const auto due = state.lastFrame + frameLength;
        if (Clock::now() < due) std::this_thread::sleep_until(due);
        const auto now = Clock::now();
        unscaled = std::chrono::duration<double>(now - state.lastFrame).count() * state.speed;
        state.lastFrame = now;
        time.realtime = std::chrono::duration<double>(now - state.start).count() * state.speed;
    }
    // Only scaled time is capped. With maximumDeltaTime 0.1 and timeScale 0.5, a frame of 2 s adds
    // 2 to unscaledTime but 0.05 to time and to the fixed-step accumulator.
    const double clamped = std::min(unscaled, static_cast<double>(time.maximumDeltaTime));
    const double scaled = clamped * time.timeScale;
    time.unscaledDeltaTime = static_cast<float>(unscaled);
    time.unscaledTime += unscaled;
    time.deltaTime = static_cast<float>(scaled);
    time.time += scaled;
    ++time.frameCount;
    state.fixedAccumulator += scaled;
}

void RunFixedSteps() {
    EngineState& state = State();
    detail::TimeState& time = detail::TheTime();
    // With a step of 0.02, an accumulated 0.05 s runs two steps and leaves 0.01 for the next
    // frame. The length is read once, so a change made by a callback counts from the next call.
    const double step = time.fixedDeltaTime;
    while (state.fixedAccumulator + 1e-6 >= step) {  // float steps do not add up exactly
        state.fixedAccumulator -= step;
        time.fixedTime += step;
        time.inFixedStep = true;
        Lifecycle::RunFixedUpdate();
        RoutineRunner::Get().RunFixedStep();
        time.inFixedStep = false;
    }
}

}  // namespace

void Engine::Tick() {
    MainThread::Check("Engine::Tick");
    EngineState& state = State();
    if (state.inFrame) {
        Log::Error("Engine", "Tick called from inside a frame");
        return;
    }
    if (!state.subscribed) Subscribe();
    state.inFrame = true;
    AdvanceClock();
    RoutineRunner& routines = RoutineRunner::Get();
    // Settles which routines this frame's update resumes before any hook runs, so a routine that
    // yields for the next frame during the Input phase is not resumed again by RunUpdate below.
    routines.BeginFrame();

    RunHooks(FramePhase::Input);
    SceneManager::ProcessPending();
    Lifecycle::RunStarts();
    RunFixedSteps();
    RunHooks(FramePhase::BeforeUpdate);
    // A second pass for behaviours created since the first, by fixed steps or hooks, so that their
    // Start comes before their first Update.
    Lifecycle::RunStarts();
    Lifecycle::RunUpdate();
    routines.RunUpdate();
    Lifecycle::RunInvokes();
    RunHooks(FramePhase::AfterUpdate);
    Lifecycle::RunLateUpdate();
    RunHooks(FramePhase::AfterLateUpdate);
    routines.RunEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    Lifecycle::ProcessDeferredDestroys();

    state.inFrame = false;
    if (state.hooksChanged) {
        std::erase_if(state.hooks, [](const std::unique_ptr<Hook>& hook) { return hook->removed; });
        state.hooksChanged = false;
    }
    Lifecycle::Compact();
    Lifecycle::FreeGraveyard();
}

void Engine::RunFrames(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) Tick();
}

// Runs whole frames, so it can overshoot: 0.05 s at a manual step of 0.02 takes three frames. The
// small tolerance keeps rounding from adding one more.
void Engine::RunFor(double seconds) {
    const double end = detail::TheTime().unscaledTime + seconds;
    while (detail::TheTime().unscaledTime + 1e-9 < end) Tick();
}

// A frame limit above 0 takes precedence over seconds. With both at 0 the predicate is tested once
// and no frame runs.
bool Engine::RunUntil(const std::function<bool()>& predicate, RunLimit limit) {
    if (predicate()) return true;
    if (limit.frames > 0) {
        for (int32_t i = 0; i < limit.frames; ++i) {
            Tick();
            if (predicate()) return true;
        }
        return false;
    }
    const double end = detail::TheTime().unscaledTime + limit.seconds;
    while (detail::TheTime().unscaledTime + 1e-9 < end) {
        Tick();
        if (predicate()) return true;
    }
    return false;
}

int Engine::RunUntilQuit() {
    while (!Application::quitRequested()) Tick();
    return Application::exitCode();
}

int32_t Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    MainThread::Check("Engine::AddFrameHook");
    EngineState& state = State();
    const int32_t id = state.nextHookId++;
    state.hooks.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(hook), false}));
    return id;
}

void Engine::AddModule(Module module) { Modules().push_back(module); }

void Engine::RemoveFrameHook(int32_t id) {
    MainThread::Check("Engine::RemoveFrameHook");
    EngineState& state = State();
    for (const auto& hook : state.hooks) {
        if (hook->id == id && !hook->removed) {
            // Marked rather than erased, since RunHooks may be inside this very hook, and erasing
            // it would destroy the function while it runs.
            hook->removed = true;
            state.hooksChanged = true;
        }
    }
    if (!state.inFrame && state.hooksChanged) {
        std::erase_if(state.hooks, [](const std::unique_ptr<Hook>& hook) { return hook->removed; });
        state.hooksChanged = false;
    }
}

void Engine::UseManualClock(float step) {
    // Written this way round so that NaN is refused too.
    if (!(step > 0)) {
        Log::Error("Engine", "the manual clock step must be above 0");
        return;
    }
    State().mode = ClockMode::Manual;
    State().step = step;
}

void Engine::UseRealClock(double speed) {
    if (!(speed > 0)) {
        Log::Error("Engine", "the real clock's speed must be above 0");
        speed = 1;
    }
    State().mode = ClockMode::Real;
    State().speed = speed;
    State().lastFrame = Clock::now();
    // Moves the start back so that realtime continues from its present value: at 10 s and a speed
    // of 2 the start lies 5 wall seconds ago, and 5 times 2 gives 10.
    State().start = Clock::now() - std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(detail::TheTime().realtime / speed));
}

ClockMode Engine::clockMode() { return State().mode; }
float Engine::manualStep() { return State().step; }

void Engine::NotifyPause(bool paused) { Lifecycle::NotifyPause(paused); }
void Engine::NotifyFocus(bool focused) { Lifecycle::NotifyFocus(focused); }
void Engine::NotifyQuit() { Lifecycle::NotifyQuit(); }

bool Engine::inFrame() { return State().inFrame; }

bool Engine::inDisableOrDestroy() { return detail::World::Get().teardownDepth > 0; }

void Engine::Reset() {
    EngineState& state = State();
    if (state.inFrame) {
        Log::Error("Engine", "Reset called from inside a frame");
        return;
    }
    for (const Module& module : Modules()) {
        if (!module.reset) continue;
        ContainLogged(module.name, {}, module.reset);
    }
    // Comes before Lifecycle::Clear because the runner writes to the owners of active routines,
    // which must still exist.
    RoutineRunner::Get().Clear();
    Lifecycle::Clear();
    SceneManager::Reset();
    state.hooks.clear();
    state.hooksChanged = false;
    state.mode = ClockMode::Manual;
    state.speed = 1;
    state.step = 1.0f / 60.0f;
    state.fixedAccumulator = 0;
    state.start = state.lastFrame = Clock::now();
    detail::TheTime() = detail::TimeState();
    Subscribe();
}

}  // namespace engine
