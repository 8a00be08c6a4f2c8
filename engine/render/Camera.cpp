/*
 * Converts points between world, viewport and screen space, builds picking rays and runs the
 * image-effect chain. World-to-screen conversions and their inverses go by way of viewport space:
 * HalfExtents gives the visible half-size at a depth, and pixelRect places the viewport on the
 * current screen. Nothing derived is cached, so a change of screen size, rect or field of view
 * shows in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/device/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ImageEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Camera* Camera::main() {
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled()) cameras.push_back(camera);
    // The sort must be stable: cameras of equal depth keep the order in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    const Rect pixels = pixelRect();
    // An empty rect gives 1 rather than a division by zero. Half the width of a 1920 x 1080 screen
    // gives 960 / 1080, about 0.89.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::pixelRect() const {
    const auto width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    return {rect.x * width, rect.y * height, rect.width * width, rect.height * height};
}

void Camera::SetPixelRect(const Rect& pixels) {
    const auto width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    // Without a screen size there is nothing to normalise by, so rect keeps its old value.
    if (width <= 0 || height <= 0) return;
    rect = {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

Vector3 Camera::Position() const {
    Transform* at = transform();
    return at ? at->position() : Vector3{};
}

// In perspective the extents grow with distance: 60 degrees at distance 10 gives a half height of
// 10 * tan(30°), about 5.77. An orthographic camera ignores the distance.
Vector2 Camera::HalfExtents(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 offset = world - Position();
    const Vector2 half = HalfExtents(offset.z);
    // In perspective a point level with the camera has zero extents; it is reported at the
    // viewport centre to avoid dividing by zero.
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, offset.z};
    // With half extents of 10 and 5, an offset of 5 to the right gives 5 / 20 + 0.5 = 0.75.
    return {offset.x / (2 * half.x) + 0.5f, offset.y / (2 * half.y) + 0.5f, offset.z};
}

// Inverse of WorldToViewportPoint, with viewport.z as the distance. In perspective a z of 0 gives
// the camera's own position whatever x and y are.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = HalfExtents(viewport.z);
    const Vector3 origin = Position();
    return {origin.x + (viewport.x - 0.5f) * 2 * half.x, origin.y + (viewport.y - 0.5f) * 2 * half.y,
            origin.z + viewport.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    if (pixels.width <= 0 || pixels.height <= 0) return {0, 0, screen.z};
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // Orthographic rays are parallel and start on the near plane; perspective rays start at the
    // camera itself and fan out.
    if (orthographic) return {ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane}), {0, 0, 1}};
    const Vector3 origin = Position();
    // Any positive distance would give the same direction, since the result is normalised below.
    const Vector3 through = ViewportToWorldPoint({viewport.x, viewport.y, 1});
    const Vector3 direction = through - origin;
    const float length = direction.magnitude();
    return {origin, length > 0 ? direction / length : Vector3{0, 0, 1}};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

std::shared_ptr<RenderTexture> Camera::Render() {
    auto image = std::make_shared<RenderTexture>(pixelWidth(), pixelHeight(), 24);
    image->MarkWritten();
    for (ImageEffect* effect : GetComponents<ImageEffect>()) {
        if (!effect->isActiveAndEnabled()) continue;
        // Each effect gets a new target of the same size, and its output becomes the next effect's
        // source, so component order decides the result.
        auto changed = std::make_shared<RenderTexture>(image->width(), image->height(), image->depth());
        effect->OnRenderImage(image, changed);
        image = std::move(changed);
    }
    return image;
}

}  // namespace engine

using engine::Camera;

// Color shares the number 2 with SolidColor, so the value is registered under one name only.
ENGINE_ENUM(engine::CameraClearFlags, "engine.CameraClearFlags",
            {{1, "Skybox"}, {2, "SolidColor"}, {3, "Depth"}, {4, "Nothing"}});
ENGINE_TYPE(engine::Camera, "engine.Camera") {
    type.Base<engine::Behaviour>()
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor);
}
