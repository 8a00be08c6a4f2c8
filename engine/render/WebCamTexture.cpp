/*
 * Ties a texture to the platform's camera, which Play starts and which Stop or destruction ends.
 */
#include "engine/render/WebCamTexture.h"

#include "engine/sdk/Platform.h"

namespace engine {

std::shared_ptr<WebCamTexture> WebCamTexture::Create(int32_t requestedWidth, int32_t requestedHeight) {
    if (!hasDevice()) return nullptr;
    return std::make_shared<WebCamTexture>(requestedWidth, requestedHeight);
}

bool WebCamTexture::hasDevice() { return sdk::Platform::Camera().HasDevice(); }

WebCamTexture::~WebCamTexture() { Stop(); }

void WebCamTexture::Play() {
    if (playing_) return;
    // The callback holds only a weak reference, so a frame that arrives after the texture is
    // destroyed is dropped.
    std::weak_ptr<FrameHandler> handler = onFrame_;
    playing_ = sdk::Platform::Camera().Start(requestedWidth_, requestedHeight_, [handler](std::vector<uint8_t> frame) {
        const std::shared_ptr<FrameHandler> live = handler.lock();
        if (live && *live) (*live)(std::move(frame));
    });
}

void WebCamTexture::Stop() {
    // Keeps a texture that is not playing from stopping a camera another one started.
    if (!playing_) return;
    playing_ = false;
    sdk::Platform::Camera().Stop();
}

}  // namespace engine
