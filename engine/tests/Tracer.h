#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tests/EngineTestSupport.h"

namespace enginetest {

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

}  // namespace enginetest
