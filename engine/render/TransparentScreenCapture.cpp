/*
 * Paints a picture in memory by projecting each visible renderer's bounding box to the screen and
 * filling that rectangle with one flat colour; no sprite image is sampled. Capture blends the
 * boxes in sorted order, each over the result so far, so the order decides what shows.
 * CaptureToFile runs Capture on the main camera and hands the pixels to PngWriter.
 */
#include "engine/render/TransparentScreenCapture.h"

#include "engine/device/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Color Over(const Color& source, const Color& below) {
    const float alpha = source.a + below.a * (1 - source.a);
    if (alpha <= 0) return {0, 0, 0, 0};
    auto blend = [&](float s, float d) { return (s * source.a + d * below.a * (1 - source.a)) / alpha; };
    return {blend(source.r, below.r), blend(source.g, below.g), blend(source.b, below.b), alpha};
}

int32_t Clamp(float value, int32_t limit) {
    // Written as a negation so that NaN also becomes 0. Both range tests precede the cast, which
    // is undefined for a float outside int32_t.
    if (!(value > 0)) return 0;
    if (value >= static_cast<float>(limit)) return limit;
    return static_cast<int32_t>(value);
}

}  // namespace

std::shared_ptr<Texture2D> TransparentScreenCapture::Capture(const Camera* camera) {
    if (!camera) return nullptr;
    const int32_t width = std::max(Screen::width(), 1), height = std::max(Screen::height(), 1);
    std::vector<Color> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), Color{0, 0, 0, 0});
    std::vector<Renderer*> renderers;
    for (Renderer* renderer : Object::FindObjectsOfType<Renderer>())
        if (renderer->enabled() && renderer->gameObject()->activeInHierarchy()) renderers.push_back(renderer);
    // A stable sort leaves renderers that DrawsBefore does not separate in the order they were
    // found.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return Renderer::DrawsBefore(*a, *b); });
    for (const Renderer* renderer : renderers) {
        const Bounds box = renderer->bounds();
        const Vector3 low = camera->WorldToScreenPoint(box.min());
        const Vector3 high = camera->WorldToScreenPoint(box.max());
        // Behind the camera, nothing is seen.
        if (low.z <= 0 && high.z <= 0) continue;
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer);
        const Color color = sprite ? sprite->color : Color::white();
        // Projection may swap the corners, so min and max restore the order. The end is exclusive:
        // a box from 10.6 to 13.2 fills columns 10, 11 and 12.
        const int32_t x0 = Clamp(std::min(low.x, high.x), width), x1 = Clamp(std::max(low.x, high.x), width);
        const int32_t y0 = Clamp(std::min(low.y, high.y), height), y1 = Clamp(std::max(low.y, high.y), height);
        for (int32_t y = y0; y < y1; ++y)
            for (int32_t x = x0; x < x1; ++x) {
                Color& pixel = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
                pixel = Over(color, pixel);
            }
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::string TransparentScreenCapture::CaptureToFile(const std::filesystem::path& file) {
    const std::shared_ptr<Texture2D> image = Capture(Camera::main());
    if (!image) return "no main camera to capture";
    std::vector<Color> pixels;
    pixels.reserve(static_cast<size_t>(image->width()) * static_cast<size_t>(image->height()));
    for (int32_t y = 0; y < image->height(); ++y)
        for (int32_t x = 0; x < image->width(); ++x) pixels.push_back(image->GetPixel(x, y));
    return PngWriter::Write(file, image->width(), image->height(), pixels);
}

}  // namespace engine
