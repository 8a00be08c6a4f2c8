#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>

namespace engine {

// A stencil mask: sprites set to interact with it are drawn only inside (or outside) its shape.
// Held as state; update() counts the refreshes asked for after the masked sprites changed.
class SpriteMask : public Renderer {
public:
    SpriteMask() = default;
    SpriteMask(const SpriteMask&) = default;

    std::shared_ptr<Sprite> sprite;
    void update() { ++refreshCount_; }
    int32_t refreshCount() const { return refreshCount_; }

private:
    int32_t refreshCount_ = 0;
};

}  // namespace engine
