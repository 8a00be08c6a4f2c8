/*
 * Places the camera from the total running time, not by adding up steps, so the frame rate does
 * not alter its path.
 */
#include "tools/dev/cameras/CameraLookAt.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "tools/dev/align/RotationMath.h"

#include <cmath>

void CameraLookAt::Update() {
    const float t = engine::Time::realtimeSinceStartup();
    const engine::Vector3 at{radius * std::cos(t * vel), radius * std::sin(t * vel), -10};
    transform()->SetPosition(at);
    // Without a target the camera still circles but keeps its turn.
    if (const engine::Transform* looked = target.Get())
        transform()->SetEulerAngles(RotationMath::LookRotation(looked->position() - at).eulerAngles());
}

ENGINE_TYPE(CameraLookAt, "CameraLookAt") {
    type.Base<engine::Behaviour>()
        .Field("target", &CameraLookAt::target)
        .Field("radius", &CameraLookAt::radius)
        .Field("vel", &CameraLookAt::vel);
}
