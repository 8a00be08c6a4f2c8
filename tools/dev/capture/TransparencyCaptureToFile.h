#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

// Saves what the main camera sees as "capture.png" in the working directory, with a real alpha
// channel, on its button or the C key, then removes itself: one capture per component.
class TransparencyCaptureToFile : public engine::Behaviour {
public:
    static constexpr const char* kFileName = "capture.png";

    void DoCapture();

protected:
    void Update() override;

private:
    engine::Coroutine Capture();
    bool capturing_ = false;
};
