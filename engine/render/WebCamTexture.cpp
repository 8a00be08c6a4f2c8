#include "engine/render/WebCamTexture.h"

namespace engine {

namespace {

bool gHasDevice = true;  // main thread only

}  // namespace

std::shared_ptr<WebCamTexture> WebCamTexture::Create(int32_t requestedWidth, int32_t requestedHeight) {
    if (!gHasDevice) return nullptr;
    return std::make_shared<WebCamTexture>(requestedWidth, requestedHeight);
}

bool WebCamTexture::hasDevice() { return gHasDevice; }
void WebCamTexture::SetHasDevice(bool present) { gHasDevice = present; }

}  // namespace engine
