#include "tools/dev/cameras/CameraManager.h"

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "tools/dev/align/RotationMath.h"
#include "tools/dev/cameras/CameraView.h"

#include <cmath>

void CameraManager::OrientToCamera(const List& list, const engine::Camera& camera) {
    const engine::Vector3 eye = camera.transform()->position();
    for (engine::Transform* transform : list)
        if (transform) transform->SetEulerAngles(RotationMath::LookRotation(eye - transform->position()).eulerAngles());
}

void CameraManager::CenterInScreen(const List& list, const engine::Camera& camera) {
    // The centre pixel by whole-number halves: left of the exact centre on an odd width.
    // Through the camera's turn as well as its place.
    const engine::Ray ray = CameraView::ScreenPointToRay(
        camera, {static_cast<float>(camera.pixelWidth() / 2), static_cast<float>(camera.pixelHeight() / 2), 0});
    for (engine::Transform* transform : list) {
        if (!transform) continue;
        const float facing = RotationMath::Dot(ray.direction, ray.direction);
        const float distance = RotationMath::Dot(transform->position() - ray.origin, ray.direction) / facing;
        if (!(facing > 0) || !(distance >= 0) || !std::isfinite(distance)) continue;
        transform->SetPosition(ray.GetPoint(distance));
    }
}
