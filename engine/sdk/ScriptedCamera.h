#pragma once

#include "engine/sdk/ICamera.h"
#include "engine/sdk/ScriptedService.h"

namespace engine::sdk {

// The camera of the tests and the local run: `device` says whether there is one, and while it
// runs each pump hands it the next of the scripted `frames` (none when the script is empty).
class ScriptedCamera : public ICamera, public ScriptedService {
public:
    bool device = true;
    Script<std::vector<uint8_t>> frames;

    bool HasDevice() const override { return device; }
    bool Start(int32_t width, int32_t height, FrameHandler onFrame) override;
    void Stop() override;
    bool IsRunning() const override { return running_; }
    void Pump() override;

private:
    bool running_ = false;
    FrameHandler onFrame_;
};

}  // namespace engine::sdk
