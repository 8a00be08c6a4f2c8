/*
 * Composites the scene on the CPU into a canvas of float colours. Capture gathers the active
 * renderers, sorts them into drawing order and paints each over what is already there;
 * CaptureToFile reads the resulting texture back and hands it to the PNG writer. Sprites go
 * through DrawSprite, which tests a ray per pixel against the sprite's plane, while other
 * renderers go through DrawBox, which fills a screen rectangle. Both ask Covered first which
 * pixels to visit. There is no depth test, so the sort order alone decides what ends up on top.
 */
#include "tools/dev/capture/AlphaCapture.h"

#include "engine/device/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/dev/align/RotationMath.h"
#include "tools/dev/cameras/CameraView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using engine::Color;
using engine::Vector3;

namespace {

// Source-over blending with straight alpha: the weighted colours are divided by the combined
// alpha. White at alpha 0.5 over black at alpha 0.5 gives alpha 0.5 + 0.5 * 0.5 = 0.75 and grey
// 0.5 / 0.75, about 0.67.
Color Over(const Color& source, const Color& below) {
    const float alpha = source.a + below.a * (1 - source.a);
    // Two fully transparent colours would otherwise divide by zero.
    if (alpha <= 0) return {0, 0, 0, 0};
    auto blend = [&](float s, float d) { return (s * source.a + d * below.a * (1 - source.a)) / alpha; };
    return {blend(source.r, below.r), blend(source.g, below.g), blend(source.b, below.b), alpha};
}

// Limits are tested before the cast, because converting a float outside the int32_t range is
// undefined. The negated first test also sends NaN to 0. With a limit of 1920, -5 gives 0 and 2000
// gives 1920.
int32_t Clamp(float value, int32_t limit) {
    if (!(value > 0)) return 0;
    if (value >= static_cast<float>(limit)) return limit;
    return static_cast<int32_t>(value);
}

struct Canvas {
    int32_t width, height;
    std::vector<Color> pixels;
    // Row-major with no bounds check: callers stay inside through the clamped Span. The factors
    // are widened first so that the product is not computed in 32 bits.
    Color& At(int32_t x, int32_t y) {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

// The pixels a set of world points covers, [x0, x1) by [y0, y1); empty when all are behind the camera,
// the whole screen when some are.
struct Span {
    // The defaults describe an empty span, over which the drawing loops do nothing.
    int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};
Span Covered(const engine::Camera& camera, const std::vector<Vector3>& corners, const Canvas& canvas) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    float lowX = kFar, highX = -kFar, lowY = kFar, highY = -kFar;
    bool behind = false, front = false;
    for (const Vector3& corner : corners) {
        const Vector3 at = CameraView::WorldToScreenPoint(camera, corner);
        // A point on or behind the camera's plane has no usable screen position, so it only sets
        // the flag and stays out of the box.
        if (at.z <= 0) {
            behind = true;
            continue;
        }
        front = true;
        lowX = std::min(lowX, at.x);
        highX = std::max(highX, at.x);
        lowY = std::min(lowY, at.y);
        highY = std::max(highY, at.y);
    }
    if (!front) return {};
    // A quad crossing the camera's plane reaches past its corners' box.
    if (behind) return {0, canvas.width, 0, canvas.height};
    // Rounding outwards keeps partly covered pixels: 10.2 to 14.7 becomes [10, 15). A box wholly
    // past the right edge clamps to [width, width), which is empty.
    return {Clamp(std::floor(lowX), canvas.width), Clamp(std::ceil(highX), canvas.width),
            Clamp(std::floor(lowY), canvas.height), Clamp(std::ceil(highY), canvas.height)};
}

// Intersects each candidate pixel's ray with the sprite's plane, then projects the hit onto the
// two edge directions to get s and t, the fractions across and up the quad.
void DrawSprite(const engine::Camera& camera, const engine::SpriteRenderer& sprite, Canvas& canvas) {
    const engine::Vector2 size = sprite.size();
    if (!(size.x > 0) || !(size.y > 0)) return;
    const engine::Transform* at = sprite.transform();
    const engine::Quaternion turn = CameraView::Turn(*at);
    const Vector3 scale = at->lossyScale();
    const Vector3 origin = at->position();
    const Vector3 across = RotationMath::Rotate(turn, {1, 0, 0}) * scale.x;
    const Vector3 up = RotationMath::Rotate(turn, {0, 1, 0}) * scale.y;
    const Vector3 normal = RotationMath::Rotate(turn, {0, 0, 1});
    // These are squared lengths. Since across already contains the scale, dividing a dot product
    // by its square yields unscaled local units: with scale 2, a hit 3 world units along gives 3 *
    // 2 / 4 = 1.5. A zero scale would divide by zero, so it draws nothing.
    const float acrossLength = RotationMath::Dot(across, across), upLength = RotationMath::Dot(up, up);
    if (!(acrossLength > 0) || !(upLength > 0)) return;
    const std::shared_ptr<engine::Sprite>& image = sprite.sprite();
    const engine::Vector2 pivot = image ? image->pivot : engine::Vector2{0.5f, 0.5f};
    // The pivot sits on the object's position; a flip mirrors the quad around it.
    const float left = -(sprite.flipX ? 1 - pivot.x : pivot.x) * size.x;
    // With pivot.y 0.25 and size.y 4 the bottom lies at -1, or at -3 when flipped.
    const float bottom = -(sprite.flipY ? 1 - pivot.y : pivot.y) * size.y;
    std::vector<Vector3> corners;
    for (const float u : {left, left + size.x})
        for (const float v : {bottom, bottom + size.y}) corners.push_back(origin + across * u + up * v);
    const Span span = Covered(camera, corners, canvas);
    const engine::Texture2D* texture =
        image && image->texture && image->texture->isReadable() ? image->texture.get() : nullptr;
    for (int32_t y = span.y0; y < span.y1; ++y)
        for (int32_t x = span.x0; x < span.x1; ++x) {
            // The half-pixel shift samples at the pixel's centre.
            const engine::Ray ray =
                CameraView::ScreenPointToRay(camera, {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0});
            const float facing = RotationMath::Dot(ray.direction, normal);
            // A ray almost parallel to the plane sees the sprite edge-on, and the division below
            // would blow up.
            if (std::fabs(facing) < 1e-6f) continue;
            const float distance = RotationMath::Dot(origin - ray.origin, normal) / facing;
            // A negative distance means the plane is behind the ray's origin; the negated form
            // drops NaN too.
            if (!(distance >= 0)) continue;
            const Vector3 offset = ray.GetPoint(distance) - origin;
            float s = (RotationMath::Dot(offset, across) / acrossLength - left) / size.x;
            float t = (RotationMath::Dot(offset, up) / upLength - bottom) / size.y;
            // The span is only a bounding box, so a turned sprite leaves pixels in it that miss
            // the quad; they are dropped here.
            if (!(s >= 0 && s < 1 && t >= 0 && t < 1)) continue;
            // The corners were mirrored around the pivot above; the texture lookup has to be
            // mirrored separately, or the picture would only shift.
            if (sprite.flipX) s = 1 - s;
            if (sprite.flipY) t = 1 - t;
            Color texel = Color::white();
            if (texture) {
                const engine::Rect& region = image->rect;
                // The sprite may use just a part of its texture, so s and t are mapped into its
                // rect: x 64, width 32 and s 0.5 read column 80.
                texel = texture->GetPixel(static_cast<int32_t>(std::floor(region.x + s * region.width)),
                                          static_cast<int32_t>(std::floor(region.y + t * region.height)));
            }
            const Color tint = sprite.color;
            canvas.At(x, y) =
                Over({texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, texel.a * tint.a}, canvas.At(x, y));
        }
}

// Fills the whole screen rectangle around the eight projected corners of the world bounds, not the
// box's exact outline. The white is opaque, so it replaces what was drawn there earlier.
void DrawBox(const engine::Camera& camera, const engine::Renderer& renderer, Canvas& canvas) {
    const engine::Bounds box = renderer.bounds();
    const Vector3 low = box.min(), high = box.max();
    std::vector<Vector3> corners;
    for (const float x : {low.x, high.x})
        for (const float y : {low.y, high.y})
            for (const float z : {low.z, high.z}) corners.push_back({x, y, z});
    const Span span = Covered(camera, corners, canvas);
    for (int32_t y = span.y0; y < span.y1; ++y)
        for (int32_t x = span.x0; x < span.x1; ++x) canvas.At(x, y) = Over(Color::white(), canvas.At(x, y));
}

}  // namespace

std::shared_ptr<engine::Texture2D> AlphaCapture::Capture(const engine::Camera* camera) {
    if (!camera) return nullptr;
    // At least one pixel each way, so that the canvas is never empty.
    Canvas canvas{std::max(engine::Screen::width(), 1), std::max(engine::Screen::height(), 1), {}};
    canvas.pixels.assign(static_cast<size_t>(canvas.width) * static_cast<size_t>(canvas.height), Color::clear());
    std::vector<engine::Renderer*> renderers;
    for (engine::Renderer* renderer : engine::Object::FindObjectsOfType<engine::Renderer>())
        if (renderer->enabled() && renderer->gameObject()->activeInHierarchy()) renderers.push_back(renderer);
    // A stable sort keeps renderers that tie in the order they were found.
    std::stable_sort(renderers.begin(), renderers.end(), [](const engine::Renderer* a, const engine::Renderer* b) {
        return engine::Renderer::DrawsBefore(*a, *b);
    });
    for (const engine::Renderer* renderer : renderers) {
        if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(renderer))
            DrawSprite(*camera, *sprite, canvas);
        else
            DrawBox(*camera, *renderer, canvas);
    }
    auto texture = std::make_shared<engine::Texture2D>(canvas.width, canvas.height);
    // The pixels are moved out, so the canvas must not be drawn to after this.
    texture->SetPixels(std::move(canvas.pixels));
    return texture;
}

std::string AlphaCapture::CaptureToFile(const std::filesystem::path& file) {
    const std::shared_ptr<engine::Texture2D> image = Capture(engine::Camera::main());
    if (!image) return "no main camera to capture";
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(image->width()) * static_cast<size_t>(image->height()));
    for (int32_t y = 0; y < image->height(); ++y)
        for (int32_t x = 0; x < image->width(); ++x) pixels.push_back(image->GetPixel(x, y));
    return engine::PngWriter::Write(file, image->width(), image->height(), pixels);
}
