/*
 * Works out the sprite-related sizes of an image: its native size, its preferred size for layout,
 * and the rectangle it covers when keeping its aspect. All of them read the override sprite first,
 * falling back to the normal one. Pixel sizes become canvas units by dividing by pixelsPerUnit
 * times the multiplier, so both sizing paths agree.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillMethod(FillMethod value) {
    // Setting the current method again must not lose an origin that was already chosen.
    if (value == fillMethod_) return;
    fillMethod_ = value;
    fillOrigin_ = 0;
}

void Image::SetFillAmount(float value) {
    // NaN would otherwise survive the clamp.
    fillAmount_ = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

// The result is used as a divisor, so it is kept above zero. The argument order matters: std::max
// returns its first argument when the second is NaN, which gives 0.01.
void Image::SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = std::max(0.01f, value); }

bool Image::hasBorder() const {
    const auto& s = overrideSprite();
    return s && (s->border.x > 0 || s->border.y > 0 || s->border.z > 0 || s->border.w > 0);
}

// A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels span 32
// units. Without a sprite or a canvas, 100 stands for that side.
float Image::pixelsPerUnit() const {
    float spritePixelsPerUnit = 100;
    if (const auto& s = overrideSprite()) spritePixelsPerUnit = s->pixelsPerUnit;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePixelsPerUnit / reference;
}

std::shared_ptr<Texture2D> Image::mainTexture() const {
    const auto& s = overrideSprite();
    return s ? s->texture : nullptr;
}

void Image::SetNativeSize() {
    const auto& s = overrideSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
    // Anchors are joined first, because a size delta equals the real size only when they coincide.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect.width / ppu, s->rect.height / ppu});
}

Rect Image::GetDrawingRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    const auto& s = overrideSprite();
    // The height checks also guard the two divisions below.
    if (!preserveAspect_ || !s || s->rect.height <= 0 || r.height <= 0) return r;
    const float spriteRatio = s->rect.width / s->rect.height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    // A sprite wider in proportion than the rectangle keeps the full width and loses height;
    // otherwise it loses width. A square sprite in 200 x 100 becomes 100 wide, and a pivot of 0.5
    // moves it 50 to the right.
    if (spriteRatio > rectRatio) {
        const float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

float Image::preferredWidth() const {
    const auto& s = overrideSprite();
    if (!s) return 0;
    const float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
    // Sliced and tiled sprites can fill whatever size they are given, so they ask just for room
    // for their two side borders.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border.x + s->border.z) / ppu;
    return s->rect.width / ppu;
}

float Image::preferredHeight() const {
    const auto& s = overrideSprite();
    if (!s) return 0;
    const float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border.y + s->border.w) / ppu;
    return s->rect.height / ppu;
}

}  // namespace engine

ENGINE_ENUM(engine::Image::Type, "engine.Image.Type", {{0, "Simple"}, {1, "Sliced"}, {2, "Tiled"}, {3, "Filled"}});
ENGINE_ENUM(engine::Image::FillMethod, "engine.Image.FillMethod",
            {{0, "Horizontal"}, {1, "Vertical"}, {2, "Radial90"}, {3, "Radial180"}, {4, "Radial360"}});

// fillMethod is listed ahead of fillOrigin: changing the method zeroes the origin, so applying
// them the other way round would lose it.
ENGINE_TYPE(engine::Image, "engine.Image") {
    using I = engine::Image;
    type.Base<engine::MaskableGraphic>()
        .Property("sprite", &I::sprite, &I::SetSprite)
        .Property("type", &I::type, &I::SetType)
        .Property("preserveAspect", &I::preserveAspect, &I::SetPreserveAspect)
        .Property("fillCenter", &I::fillCenter, &I::SetFillCenter)
        .Property("fillMethod", &I::fillMethod, &I::SetFillMethod)
        .Property("fillAmount", &I::fillAmount, &I::SetFillAmount)
        .Property("fillClockwise", &I::fillClockwise, &I::SetFillClockwise)
        .Property("fillOrigin", &I::fillOrigin, &I::SetFillOrigin)
        .Property("pixelsPerUnitMultiplier", &I::pixelsPerUnitMultiplier, &I::SetPixelsPerUnitMultiplier)
        .Property("useSpriteMesh", &I::useSpriteMesh, &I::SetUseSpriteMesh);
}
