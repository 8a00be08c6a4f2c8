#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <memory>

namespace engine {

// A texture that cameras and blits draw into. Nothing is drawn here: it keeps its size, its depth
// buffer and how many times something was drawn into it.
class RenderTexture : public Texture2D {
public:
    RenderTexture(int32_t width, int32_t height, int32_t depth) : Texture2D(width, height), depth_(depth) {}

    int32_t depth() const { return depth_; }
    // Kept out of the scene's objects and never saved with it.
    bool hiddenAndNotSaved = false;
    int32_t writes() const { return writes_; }
    void MarkWritten() { ++writes_; }

    // Short-lived textures for one step of an effect; each is handed back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depth = 0);
    static void ReleaseTemporary(std::shared_ptr<RenderTexture>& texture);
    static int32_t temporariesInUse();

    // Whether the device can render into textures (a setting, for tests of devices that cannot).
    static bool supportsRenderTextures();
    static void SetSupportsRenderTextures(bool supported);

private:
    int32_t depth_ = 0;
    int32_t writes_ = 0;
};

struct Graphics {
    // Draws `source` into `destination`, through `material` when given, which then reads the
    // source as its "_MainTex".
    static void Blit(const std::shared_ptr<Texture2D>& source, RenderTexture& destination,
                     Material* material = nullptr);
};

}  // namespace engine
