#pragma once

#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>

namespace engine {

// The device camera's picture as a texture, held as its size and whether it runs.
class WebCamTexture : public Texture2D {
public:
    WebCamTexture(int32_t width, int32_t height) : Texture2D(width, height), requestedWidth_(width), requestedHeight_(height) {}

    // Null on a device without a camera.
    static std::shared_ptr<WebCamTexture> Create(int32_t requestedWidth, int32_t requestedHeight);
    // Whether the device has a camera (a setting, for tests of devices without one).
    static bool hasDevice();
    static void SetHasDevice(bool present);

    int32_t requestedWidth() const { return requestedWidth_; }
    int32_t requestedHeight() const { return requestedHeight_; }
    bool isPlaying() const { return playing_; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }

private:
    int32_t requestedWidth_ = 0;
    int32_t requestedHeight_ = 0;
    bool playing_ = false;
};

}  // namespace engine
