/*
 * Converts between world points and screen pixels using the camera's full rotation. Both
 * directions share Half for the size of the view and Turn for the axes, so they stay inverse to
 * each other only if changed together.
 */
#include "tools/dev/cameras/CameraView.h"

#include "engine/object/Transform.h"
#include "tools/dev/align/RotationMath.h"

#include <cmath>
#include <numbers>

using engine::Vector3;

namespace {

// Half the view's width and height at a depth.
engine::Vector2 Half(const engine::Camera& camera, float depth) {
    // An orthographic view has the same size at any depth. In perspective it grows with depth: 60
    // degrees at depth 10 gives a half height of about 5.77.
    const float height = camera.orthographic
                             ? camera.orthographicSize
                             : depth * std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    return {height * camera.aspect(), height};
}

}  // namespace

engine::Quaternion CameraView::Turn(const engine::Transform& transform) {
    return engine::Quaternion::Euler(transform.eulerAngles());
}

Vector3 CameraView::WorldToScreenPoint(const engine::Camera& camera, const Vector3& world) {
    const engine::Transform* eye = camera.transform();
    const engine::Quaternion turn = Turn(*eye);
    const Vector3 offset = world - eye->position();
    // Dot products with the camera's turned axes undo its rotation without building an inverse.
    const Vector3 local{RotationMath::Dot(offset, RotationMath::Rotate(turn, {1, 0, 0})),
                        RotationMath::Dot(offset, RotationMath::Rotate(turn, {0, 1, 0})),
                        RotationMath::Dot(offset, RotationMath::Rotate(turn, {0, 0, 1}))};
    const engine::Vector2 half = Half(camera, local.z);
    const engine::Rect pixels = camera.pixelRect();
    // At the eye's own depth a perspective view has no size, so the centre is returned in place of
    // a division by zero.
    if (half.x == 0 || half.y == 0) return {pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, local.z};
    return {pixels.x + (local.x / (2 * half.x) + 0.5f) * pixels.width,
            pixels.y + (local.y / (2 * half.y) + 0.5f) * pixels.height, local.z};
}

engine::Ray CameraView::ScreenPointToRay(const engine::Camera& camera, const Vector3& screen) {
    const engine::Transform* eye = camera.transform();
    const engine::Quaternion turn = Turn(*eye);
    const engine::Rect pixels = camera.pixelRect();
    // Runs from -0.5 to 0.5 across the view: pixel 150 of 200 gives 0.25. An empty view counts as
    // its centre.
    const float vx = pixels.width > 0 ? (screen.x - pixels.x) / pixels.width - 0.5f : 0;
    const float vy = pixels.height > 0 ? (screen.y - pixels.y) / pixels.height - 0.5f : 0;
    if (camera.orthographic) {
        const engine::Vector2 half = Half(camera, 0);
        // Parallel rays differ in origin, which lies on the near plane; perspective rays below all
        // start at the eye and differ in direction.
        return {eye->position() + RotationMath::Rotate(turn, {vx * 2 * half.x, vy * 2 * half.y, camera.nearClipPlane}),
                RotationMath::Rotate(turn, {0, 0, 1})};
    }
    const engine::Vector2 half = Half(camera, 1);
    const Vector3 through = RotationMath::Rotate(turn, {vx * 2 * half.x, vy * 2 * half.y, 1});
    const float length = through.magnitude();
    return {eye->position(), length > 0 ? through / length : RotationMath::Rotate(turn, {0, 0, 1})};
}
