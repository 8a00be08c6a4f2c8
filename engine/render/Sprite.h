#pragma once

#include "engine/render/Texture2D.h"
#include "engine/runtime/Vector.h"

#include <memory>
#include <string>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// A region of a texture drawn as an image. Sprites are shared assets.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string spriteName, std::shared_ptr<Texture2D> spriteTexture, Rect spriteRect,
           Vector2 spritePivot = {0.5f, 0.5f}, float spritePixelsPerUnit = 100.0f)
        : name(std::move(spriteName)),
          texture(std::move(spriteTexture)),
          rect(spriteRect),
          pivot(spritePivot),
          pixelsPerUnit(spritePixelsPerUnit) {}

    // A sprite over a whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, std::string name = {}) {
        Rect whole{0, 0, static_cast<float>(texture ? texture->width() : 0),
                   static_cast<float>(texture ? texture->height() : 0)};
        return std::make_shared<Sprite>(std::move(name), std::move(texture), whole);
    }

    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};  // normalised
    float pixelsPerUnit = 100.0f;
    Vector4 border;  // left, bottom, right, top, in pixels: nine-slice borders
};

}  // namespace engine
