#include "ui/effects/AlphaMask.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <cmath>

using namespace engine;

ENGINE_TYPE(AlphaMask, "AlphaMask") { type.Base<Behaviour>(); }

namespace {

// A point along one side of a sliced image, mapped into the sprite: the borders keep their pixel
// size and the middle stretches.
float SlicedToTexture(float p, float size, float low, float high, float textureStart, float textureSize) {
    if (p < low) return textureStart + p;
    if (p > size - high) return textureStart + textureSize - (size - p);
    return low + textureStart + (p - low) / (size - low - high) * (textureSize - low - high);
}

}  // namespace

void AlphaMask::Awake() {
    image = GetComponent<Image>();
    rectTransform = GetComponent<RectTransform>();
}

bool AlphaMask::IsRaycastLocationValid(Vector2 screenPoint) const {
    const Image* target = image.Get();
    const RectTransform* rect = rectTransform.Get();
    if (!target || !rect) return false;
    const std::shared_ptr<Sprite>& sprite = target->overrideSprite();
    if (!sprite || !sprite->texture) return false;
    const Rect R = rect->rect();
    const Rect& T = sprite->rect;
    const Vector4& border = sprite->border;  // left, bottom, right, top
    const bool sliced = target->type() == Image::Type::Sliced && target->hasBorder();
    // A rectangle with no room between its borders maps no point into the sprite.
    if (R.width <= 0 || R.height <= 0) return false;
    if (sliced && (R.width - border.x - border.z <= 0 || R.height - border.y - border.w <= 0)) return false;

    const Vector3 local = rect->InverseTransformPoint(Vector3{screenPoint.x, screenPoint.y, 0});
    const float px = local.x + rect->pivot().x * R.width;
    const float py = local.y + rect->pivot().y * R.height;
    float tx = 0;
    float ty = 0;
    if (sliced) {
        tx = SlicedToTexture(px, R.width, border.x, border.z, T.x, T.width);
        ty = SlicedToTexture(py, R.height, border.y, border.w, T.y, T.height);
    } else {
        tx = T.x + T.width * px / R.width;
        ty = T.y + T.height * py / R.height;
    }
    const Texture2D& texture = *sprite->texture;
    if (!texture.isReadable()) {
        Log::Error("AlphaMask",
                   "Texture not readable, set your sprite to Texture Type 'Advanced' and check 'Read/Write Enabled'");
        // Destroying is deferred to the end of the frame, so the raycast walking the filters is safe.
        Object::Destroy(const_cast<AlphaMask*>(this));
        return false;
    }
    return texture.GetPixel(static_cast<int32_t>(std::floor(tx)), static_cast<int32_t>(std::floor(ty))).a > 0;
}
