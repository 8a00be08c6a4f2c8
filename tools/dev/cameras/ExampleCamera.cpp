/*
 * Steers a camera around a target from mouse input, with wanted values that the current ones
 * approach frame by frame. Init takes the starting distance and turn from the transforms, and
 * LateUpdate then changes the wanted values and places the camera from the target, the rotation
 * and the smoothed distance. The target is the pivot of it all: panning moves the target, and the
 * camera follows through the final position step.
 */
#include "tools/dev/cameras/ExampleCamera.h"

#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "tools/dev/align/RotationMath.h"

#include <algorithm>
#include <cmath>

using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr Vector3 kForward{0, 0, 1}, kRight{1, 0, 0}, kUp{0, 1, 0};
constexpr int32_t kLeft = 0, kMiddle = 2;
}  // namespace

// Wraps by one turn at most before limiting: -370 becomes -10, while 725 becomes 365 and ends at
// the maximum. `min` must not exceed `max`.
float ExampleCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void ExampleCamera::Start() {
    m_camShake = gameObject()->GetComponent<engine::CameraShake>();
    Init();
}

void ExampleCamera::OnEnable() { Init(); }

// Runs from both OnEnable and Start. Once a target exists a repeat creates no second one and just
// measures again.
void ExampleCamera::Init() {
    engine::Transform* own = transform();
    const Quaternion turn = Quaternion::Euler(own->eulerAngles());
    if (!target) {
        engine::GameObject* created = engine::GameObject::Create("Cam Target");
        created->transform()->SetPosition(own->position() + RotationMath::Rotate(turn, kForward) * distance);
        target = created->transform();
    }
    // `distance` first says how far ahead a new target is put, and is then overwritten by the
    // measured gap.
    distance = (own->position() - target->position()).magnitude();
    currentDistance = desiredDistance = distance;
    position = own->position();
    rotation = currentRotation = desiredRotation = turn;
    xDeg = RotationMath::Angle(kRight, RotationMath::Rotate(turn, kRight));
    yDeg = RotationMath::Angle(kUp, RotationMath::Rotate(turn, kUp));
}

void ExampleCamera::LateUpdate() {
    const Vector3 pointer = engine::Input::mousePosition();
    // Recorded ahead of the early returns, so that movement made during a shake or over the strip
    // does not arrive later as one jump. The first frame has no earlier pointer and counts as no
    // movement.
    const Vector3 moved = pointerKnown_ ? (pointer - lastPointer_) * kAxisPerPixel : Vector3();
    lastPointer_ = pointer;
    pointerKnown_ = true;
    if (const engine::CameraShake* shake = m_camShake.Get(); shake && shake->enabled()) return;
    if (pointer.x < kIgnoredStrip || !target) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform* own = transform();
    using engine::Input;
    // Tested before the plain middle button, which would otherwise take the drag as a pan.
    if (Input::GetMouseButton(kMiddle) && Input::GetKey(engine::KeyCode::LeftAlt) &&
        Input::GetKey(engine::KeyCode::LeftControl)) {
        // Scaling by the distance keeps the zoom proportional: a movement of 1 at dt 0.02 and rate
        // 40 takes off a tenth, so 10 becomes 9. The wheel below lacks the 0.125 and works eight
        // times as strongly.
        desiredDistance -= moved.y * dt * static_cast<float>(zoomRate) * 0.125f * std::fabs(desiredDistance);
    } else if (Input::GetMouseButton(kLeft)) {
        xDeg += moved.x * xSpeed * dt;
        yDeg -= moved.y * ySpeed * dt;
        yDeg = ClampAngle(yDeg, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
        desiredRotation = Quaternion::Euler({yDeg, xDeg, 0});
        currentRotation = Quaternion::Euler(own->eulerAngles());
        // Covers a share of the remaining turn, 0.1 at dt 0.02 and dampening 5. Lerp holds the
        // share to 1, so a long frame does not overshoot.
        rotation = RotationMath::Lerp(currentRotation, desiredRotation, dt * zoomDampening);
        own->SetEulerAngles(rotation.eulerAngles());
    } else if (Input::GetMouseButton(kMiddle)) {
        target->SetEulerAngles(own->eulerAngles());
        const Quaternion turn = Quaternion::Euler(own->eulerAngles());
        // The minus sign moves the target against the pointer, so the scene seems dragged along:
        // 10 pixels make a movement of 1 and shift it by 0.3.
        target->SetPosition(target->position() + RotationMath::Rotate(turn, kRight) * (-moved.x * panSpeed));
        target->SetPosition(target->position() + RotationMath::Rotate(turn, kUp) * (-moved.y * panSpeed));
    }
    desiredDistance -=
        engine::Input::mouseScrollDelta().y * dt * static_cast<float>(zoomRate) * std::fabs(desiredDistance);
    desiredDistance = std::clamp(desiredDistance, minDistance, maxDistance);
    currentDistance += (desiredDistance - currentDistance) * std::clamp(dt * zoomDampening, 0.0f, 1.0f);
    // Comes after the orbit, pan and zoom steps because it combines their results: the camera sits
    // behind the target along `rotation`, less the offset.
    position = target->position() - (RotationMath::Rotate(rotation, kForward) * currentDistance + targetOffset);
    own->SetPosition(position);
}

// The working angles, turns and smoothed distances are not registered; Init derives them again
// from the transforms.
ENGINE_TYPE(ExampleCamera, "ExampleCamera") {
    type.Base<engine::Behaviour>()
        .Field("target", &ExampleCamera::target)
        .Field("distance", &ExampleCamera::distance)
        .Field("maxDistance", &ExampleCamera::maxDistance)
        .Field("minDistance", &ExampleCamera::minDistance)
        .Field("xSpeed", &ExampleCamera::xSpeed)
        .Field("ySpeed", &ExampleCamera::ySpeed)
        .Field("yMinLimit", &ExampleCamera::yMinLimit)
        .Field("yMaxLimit", &ExampleCamera::yMaxLimit)
        .Field("zoomRate", &ExampleCamera::zoomRate)
        .Field("panSpeed", &ExampleCamera::panSpeed)
        .Field("zoomDampening", &ExampleCamera::zoomDampening);
}
