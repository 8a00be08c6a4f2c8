/*
 * Advances the object along its circle at each physics step, using the same turning helpers as
 * RotationHandler but without a tween or an end. OnEnable sets the starting position and the
 * angles that lockRotation restores.
 */
#include "ui/effects/RotationLoopHandler.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Vector.h"

using engine::Vector3;

ENGINE_TYPE(RotationLoopHandler, "RotationLoopHandler") {
    using R = RotationLoopHandler;
    type.Base<engine::Behaviour>()
        .Field("handlerSize", &R::handlerSize)
        .Field("centerPoint", &R::centerPoint)
        .Field("startPoint", &R::startPoint)
        .Field("direction", &R::direction)
        .Field("radius", &R::radius)
        .Field("speed", &R::speed)
        .Field("lockRotation", &R::lockRotation);
}

void RotationLoopHandler::OnEnable() {
    transform()->SetPosition(startPoint);
    orginaleEulerAngles = transform()->eulerAngles();
}

void RotationLoopHandler::FixedUpdate() {
    // speed 1 means 10 degrees a second, so a fixed step of 0.02 s turns by 0.2 degrees.
    const float degrees = rotation::Signed(direction, engine::Time::fixedDeltaTime() * speed * 10);
    Vector3 p = rotation::TurnXY(transform()->position(), centerPoint, degrees);
    // Setting the radius again each step brings startPoint onto the circle and stops rounding
    // drift. A negative radius would throw the object to the opposite side at each step, hence
    // fabs.
    transform()->SetPosition(rotation::AtRadius(p, centerPoint, std::fabs(radius)));
    Vector3 e = transform()->eulerAngles();
    e.z += degrees;
    transform()->SetEulerAngles(lockRotation ? orginaleEulerAngles : e);
}
