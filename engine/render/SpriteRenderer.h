#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"

#include <memory>

namespace engine {

// The numbers may be stored in scene files or sent: do not renumber.
enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

// Draws one sprite, tinted, possibly mirrored. Starts with the shared "Sprites-Default" material.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer&) = default;

    // The one material every new sprite renderer starts with.
    static std::shared_ptr<Material> DefaultMaterial();

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(const std::shared_ptr<Sprite>& sprite) { sprite_ = sprite; }
    // In world units: the sprite's size for Simple, the size set for Sliced and Tiled.
    Vector2 size() const;
    void SetSize(Vector2 size) { size_ = size; }

    Bounds bounds() const override;

    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;

private:
    std::shared_ptr<Sprite> sprite_;
    Vector2 size_{1, 1};
};

}  // namespace engine
