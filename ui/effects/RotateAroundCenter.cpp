/*
 * Turns the object's offset from the centre by a small angle in the xz plane, then adds the same
 * angle to its own y rotation, so it keeps the same side towards the centre. Its height stays, and
 * the radius is whatever distance it currently has.
 */
#include "ui/effects/RotateAroundCenter.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Vector.h"

#include <cmath>

using engine::Vector3;

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

ENGINE_TYPE(RotateAroundCenter, "RotateAroundCenter") {
    type.Base<engine::Behaviour>()
        .Field("center", &RotateAroundCenter::center)
        .Field("speed", &RotateAroundCenter::speed);
}

void RotateAroundCenter::Update() {
    engine::Transform* c = center.Get();
    if (!c) return;
    // speed is in degrees a second: at 5, a full circle takes 72 seconds.
    const float a = speed * engine::Time::deltaTime() * kDegToRad;
    const Vector3 p = transform()->position();
    const Vector3 o = c->position();
    const float x = p.x - o.x, z = p.z - o.z;
    // About +y: x turns toward -z.
    transform()->SetPosition({o.x + x * std::cos(a) + z * std::sin(a), p.y, o.z - x * std::sin(a) + z * std::cos(a)});
    Vector3 e = transform()->eulerAngles();
    e.y += speed * engine::Time::deltaTime();
    transform()->SetEulerAngles(e);
}
