#pragma once

#include "engine/device/Application.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/SceneManager.h"
#include "engine/runtime/Log.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enginetest {

inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}
inline void Record(std::string event) { Trace().push_back(std::move(event)); }

// Records "<object>.<hook>" for every lifecycle hook except the per-frame ones, which it records
// only while tracksFrames is set.
class Tracer : public engine::Behaviour {
public:
    bool tracksFrames = true;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (tracksFrames) Note("Update");
    }
    void LateUpdate() override {
        if (tracksFrames) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { Record(name() + "." + hook); }
};

// A fresh engine on the manual clock: 0.25 s frames and one fixed step per frame.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        engine::Engine::Reset();
        engine::Engine::UseManualClock(0.25f);
        engine::Time::SetFixedDeltaTime(0.25f);
        engine::Log::SetConsoleEnabled(std::getenv("ENGINE_LOG") != nullptr);
        Trace().clear();
    }
    void TearDown() override {
        engine::Engine::Reset();
        engine::Log::SetConsoleEnabled(true);
        Trace().clear();
    }
};

}  // namespace enginetest
