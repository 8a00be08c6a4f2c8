#pragma once

#include "engine/sdk/IService.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::sdk {

// The device camera. Asked for only once the player allowed it (Application's user
// authorization); while it runs it hands each new picture, an encoded image, to the one who
// started it, on a later pump.
class ICamera : public IService {
public:
    using FrameHandler = std::function<void(std::vector<uint8_t> frame)>;

    // Whether the device has a camera at all.
    virtual bool HasDevice() const = 0;
    // Starts the picture at about width x height; false, with nothing started, without a camera.
    // A second start replaces the first one's handler.
    virtual bool Start(int32_t width, int32_t height, FrameHandler onFrame) = 0;
    // No frame arrives after this, also none already waiting.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

}  // namespace engine::sdk
