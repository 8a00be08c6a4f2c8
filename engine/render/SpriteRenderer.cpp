/*
 * Gives sprite renderers their common default material, their size and their bounds. size() feeds
 * bounds(), which places the box by pivot, flips and scale.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultMaterial()); }

// Built once on first use, then shared; call material() on a renderer before changing values for
// that one alone.
std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = std::make_shared<Material>(Shader::Find("Sprites/Default"));
        made->name = "Sprites-Default";
        return made;
    }();
    return material;
}

// Simple mode derives the size from the sprite: 200 x 100 pixels at 100 per unit give 2 x 1. The
// guard also avoids dividing by zero.
Vector2 SpriteRenderer::size() const {
    if (drawMode != SpriteDrawMode::Simple) return size_;
    if (!sprite_ || sprite_->pixelsPerUnit <= 0) return {0, 0};
    return {sprite_->rect.width / sprite_->pixelsPerUnit, sprite_->rect.height / sprite_->pixelsPerUnit};
}

Bounds SpriteRenderer::bounds() const {
    Transform* at = transform();
    const Vector3 position = at ? at->position() : Vector3{};
    // The other modes carry their own size and so go on without a sprite, using a centred pivot.
    if (!sprite_ && drawMode == SpriteDrawMode::Simple) return Bounds(position, {});
    const Vector3 scale = at ? at->lossyScale() : Vector3::one();
    const Vector2 local = size();
    const Vector2 pivot = sprite_ ? sprite_->pivot : Vector2{0.5f, 0.5f};
    // The pivot sits on the object's position; a flip mirrors the box around it.
    const float px = flipX ? 1 - pivot.x : pivot.x;
    const float py = flipY ? 1 - pivot.y : pivot.y;
    // Absolute values keep the extent from going negative under a mirrored scale.
    const float width = local.x * std::fabs(scale.x), height = local.y * std::fabs(scale.y);
    // With pivot.x 0.25 and width 2 the center lies 0.5 right of the position; with flipX, px is
    // 0.75 and it lies 0.5 left.
    const Vector3 center{position.x + (0.5f - px) * width, position.y + (0.5f - py) * height, position.z};
    return Bounds(center, {width, height, 0});
}

}  // namespace engine

using engine::SpriteRenderer;

ENGINE_ENUM(engine::SpriteDrawMode, "engine.SpriteDrawMode", {{0, "Simple"}, {1, "Sliced"}, {2, "Tiled"}});
ENGINE_TYPE(engine::SpriteRenderer, "engine.SpriteRenderer") {
    type.Base<engine::Renderer>()
        .Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Property("size", &SpriteRenderer::size, &SpriteRenderer::SetSize);
}
