#pragma once

#include "engine/render/Texture2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The device camera's picture as a texture: playing runs the platform's camera
// (sdk::Platform::Camera()), whose frames, encoded images, go to the frame handler.
class WebCamTexture : public Texture2D {
public:
    using FrameHandler = std::function<void(std::vector<uint8_t> frame)>;

    WebCamTexture(int32_t width, int32_t height)
        : Texture2D(width, height), requestedWidth_(width), requestedHeight_(height) {}
    ~WebCamTexture();
    WebCamTexture(const WebCamTexture&) = delete;
    WebCamTexture& operator=(const WebCamTexture&) = delete;

    // Null on a device without a camera.
    static std::shared_ptr<WebCamTexture> Create(int32_t requestedWidth, int32_t requestedHeight);
    // Whether the device has a camera.
    static bool hasDevice();

    int32_t requestedWidth() const { return requestedWidth_; }
    int32_t requestedHeight() const { return requestedHeight_; }
    bool isPlaying() const { return playing_; }
    // Starts the camera; it does not play when the camera cannot start.
    void Play();
    void Stop();
    // Receives every frame while the texture plays; may be set before or after Play.
    void SetFrameHandler(FrameHandler handler) { *onFrame_ = std::move(handler); }

private:
    int32_t requestedWidth_ = 0;
    int32_t requestedHeight_ = 0;
    bool playing_ = false;
    // Shared with the camera's handler, which may outlive a stop.
    std::shared_ptr<FrameHandler> onFrame_ = std::make_shared<FrameHandler>();
};

}  // namespace engine
