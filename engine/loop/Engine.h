#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Points in a frame where other engine parts run their own per-frame work.
enum class FramePhase {
    Input,         // first, before scene loads and fixed steps
    BeforeUpdate,  // after the fixed steps
    AfterUpdate,   // after Update, routines and delayed calls
    BeforeLateUpdate = AfterUpdate,
    AfterLateUpdate,
    EndOfFrame,  // after end-of-frame routine waits, before deferred destroys
};

enum class ClockMode {
    Manual,  // every frame advances the clocks by the manual step (tests)
    Real,    // frames paced to Application::targetFrameRate (60 when the platform default)
};

// A bound for RunUntil: a number of frames or of seconds of unscaled time.
struct RunLimit {
    static RunLimit Frames(int32_t frames) { return {frames, 0}; }
    static RunLimit Seconds(double seconds) { return {0, seconds}; }
    int32_t frames = 0;
    double seconds = 0;
};

// The frame loop. One frame (Tick) runs, in order: the Input hooks; pending scene loads; Start of
// new behaviours; the fixed steps due (FixedUpdate, then routines waiting for a fixed step);
// BeforeUpdate hooks; Start; Update; routines; delayed calls; AfterUpdate hooks; LateUpdate; the
// GUI pass (OnGUI); AfterLateUpdate hooks; routines waiting for the end of the frame; EndOfFrame
// hooks; deferred destroys. Every callback runs inside an error boundary: an exception is logged with its source
// and the frame goes on. Main thread only.
class Engine {
public:
    static void Tick();
    static void RunFrames(int32_t frames);
    // Frames until at least `seconds` of unscaled time have passed.
    static void RunFor(double seconds);
    // Frames until the predicate holds (tested before the first frame and after each); false
    // when the limit came first.
    static bool RunUntil(const std::function<bool()>& predicate, RunLimit limit);
    // Frames on the real clock until Application::Quit; returns the exit code.
    static int RunUntilQuit();

    // Returns an id for RemoveFrameHook. Hooks of a phase run in the order they were added; a hook
    // added during a phase runs from the next frame.
    static int32_t AddFrameHook(FramePhase phase, std::function<void()> hook);
    static void RemoveFrameHook(int32_t id);

    // A part of the engine with its own per-frame work (tweens, HTTP, platform services, input).
    // Modules are registered once, at static initialisation, and survive Reset, which calls each
    // module's reset. A module's tick runs before the frame hooks of its phase.
    struct Module {
        const char* name;
        FramePhase phase;
        void (*tick)();
        void (*reset)();
    };
    static void AddModule(Module module);

    static void UseManualClock(float step = 1.0f / 60.0f);
    // Frames paced to the wall clock. At a speed above 1 every engine second (frames, waits,
    // realtimeSinceStartup) passes in 1/speed wall seconds, so scripted runs play the same frames
    // sooner.
    static void UseRealClock(double speed = 1);
    static ClockMode clockMode();
    static float manualStep();

    // Forwarded to every enabled behaviour's OnApplicationPause / OnApplicationFocus /
    // OnApplicationQuit. The engine also listens to Application's notices.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    // For tests: destroys every object without calling its hooks, stops every routine, removes
    // frame hooks, restarts the clocks (manual, 1/60 s) and scenes. Subscribes to Application's
    // notices again (Application::Reset drops them).
    static void Reset();
    // True while a frame runs.
    static bool inFrame();
    // True while an OnDisable or OnDestroy hook runs (for code that must not create objects then).
    static bool inDisableOrDestroy();
};

}  // namespace engine
