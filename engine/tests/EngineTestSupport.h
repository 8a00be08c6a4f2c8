#pragma once

#include "engine/device/Application.h"
#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Log.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest {

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}
inline void Record(std::string event) { Trace().push_back(std::move(event)); }

// A fresh engine on the manual clock, frames of `frame` seconds and fixed steps of `fixedStep`: what
// EngineFixture starts each test with, and what a test running one case per frame length restarts
// with.
inline void ResetEngine(float frame = 0.25f, float fixedStep = 0.25f) {
    engine::Application::Reset();
    engine::Engine::Reset();
    engine::Engine::UseManualClock(frame);
    engine::Time::SetFixedDeltaTime(fixedStep);
}

// Runs frames on the manual clock until the condition holds, checking it before each; false once
// maxFrames have run without it. `frame` is one frame, the engine's tick unless the test drives
// more (a model's step).
//
// For a condition that waits on another thread (a socket reply): between frames that thread is
// given up to `yieldsBetweenFrames` turns, ending early once the condition holds, so frames do not
// race ahead of a reply on its way; and while `awaiting` says a reply is owed, no frame runs, so
// frame-counted give-ups cannot lapse however slow that thread is. That wait alone has a wall-clock
// bound, a generous one against a broken build whose reply never comes hanging the test.
inline bool PumpUntil(
    const std::function<bool()>& condition, int maxFrames,
    const std::function<void()>& frame = [] { engine::Engine::Tick(); }, int yieldsBetweenFrames = 0,
    const std::function<bool()>& awaiting = {}) {
    const auto hangGuard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int frames = 0;;) {
        for (int turn = 0; turn < yieldsBetweenFrames && !condition(); ++turn) std::this_thread::yield();
        if (condition()) return true;
        if (awaiting && awaiting()) {
            if (std::chrono::steady_clock::now() > hangGuard) return false;
            std::this_thread::yield();
            continue;
        }
        if (frames++ == maxFrames) return false;
        frame();
    }
}

// PumpUntil for a condition met by a reply from another thread, a round trip or a few per frame.
inline bool PumpUntilReply(
    const std::function<bool()>& condition, const std::function<void()>& frame = [] { engine::Engine::Tick(); },
    int maxFrames = 5000) {
    return PumpUntil(condition, maxFrames, frame, 1000);
}

// PumpUntil for a condition met by real HTTP exchanges: a frame that leaves it unmet waits up to
// 2 ms for HTTP.
inline bool PumpUntilHttp(const std::function<bool()>& condition, int maxFrames = 5000) {
    return PumpUntil(condition, maxFrames, [&condition] {
        engine::Engine::Tick();
        if (!condition()) engine::HttpPump::Instance().Wait(2);
    });
}

// The log's minimum level at `level` while this lives; the level before comes back after.
class ScopedLogLevel {
public:
    explicit ScopedLogLevel(engine::LogLevel level) : previous_(engine::Log::MinimumLevel()) {
        engine::Log::SetMinimumLevel(level);
    }
    ~ScopedLogLevel() { engine::Log::SetMinimumLevel(previous_); }
    ScopedLogLevel(const ScopedLogLevel&) = delete;
    ScopedLogLevel& operator=(const ScopedLogLevel&) = delete;

private:
    engine::LogLevel previous_;
};

// A fresh engine on the manual clock: 0.25 s frames and one fixed step per frame, unless the test
// sets `frameSeconds` or `fixedStepSeconds` before SetUp (in its constructor, or in its SetUp before this one).
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() = default;
    explicit EngineFixture(float frame, float fixedStep = 0.25f) : frameSeconds(frame), fixedStepSeconds(fixedStep) {}

    void SetUp() override {
        ResetEngine(frameSeconds, fixedStepSeconds);
        engine::Log::SetConsoleEnabled(std::getenv("ENGINE_LOG") != nullptr);
        Trace().clear();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Application::Reset();
        engine::Log::SetConsoleEnabled(true);
        Trace().clear();
    }

    float frameSeconds = 0.25f;
    float fixedStepSeconds = 0.25f;
};

}  // namespace enginetest
