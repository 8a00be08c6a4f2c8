/*
 * Keeps the count of temporary textures and the device setting, and records blits without drawing.
 * GetTemporary and ReleaseTemporary must be paired for the count to return to zero.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// Main thread only, as every user of render textures.
int32_t gTemporaries = 0;
bool gSupportsRenderTextures = true;

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int32_t width, int32_t height, int32_t depth) {
    ++gTemporaries;
    return std::make_shared<RenderTexture>(width, height, depth);
}

void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    --gTemporaries;
    // Empties the caller's own pointer, so releasing the same variable twice counts once.
    texture.reset();
}

int32_t RenderTexture::temporariesInUse() { return gTemporaries; }

bool RenderTexture::supportsRenderTextures() { return gSupportsRenderTextures; }
void RenderTexture::SetSupportsRenderTextures(bool supported) { gSupportsRenderTextures = supported; }

void Graphics::Blit(const std::shared_ptr<Texture2D>& source, RenderTexture& destination, Material* material) {
    // Nothing here restores the material's earlier texture afterwards.
    if (material) material->SetMainTexture(source);
    destination.MarkWritten();
}

}  // namespace engine
