/*
 * Drives the orbit with a tween from 0 to 1. OnEnable places the object, records its angles and
 * starts the tween; Step then turns the position left by the step before, so the total angle
 * depends on how many updates the tween makes.
 */
#include "ui/effects/RotationHandler.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tweens.h"

using engine::Ref;
using engine::Tweens;
using engine::Vector3;

ENGINE_TYPE(RotationHandler, "RotationHandler") {
    using R = RotationHandler;
    type.Base<engine::Behaviour>()
        .Field("centerPoint", &R::centerPoint)
        .Field("startPoint", &R::startPoint)
        .Field("direction", &R::direction)
        .Field("duration", &R::duration)
        .Field("startRadius", &R::startRadius)
        .Field("finalRadius", &R::finalRadius)
        .Field("startSpeed", &R::startSpeed)
        .Field("finalSpeed", &R::finalSpeed)
        .Field("lockRotation", &R::lockRotation);
}

void RotationHandler::OnEnable() {
    transform()->SetPosition(startPoint);
    orginaleEulerAngles = transform()->eulerAngles();
    Play();
}

void RotationHandler::Play() {
    // Two live tweens would both turn the object, so a running one is ended first.
    if (currentAnimation) currentAnimation.Kill(false);
    transform()->SetPosition(startPoint);
    currentAnimation = Tweens::Value(0.0f, 1.0f, duration, engine::WeakBind(this, &RotationHandler::Step));
}

void RotationHandler::Step(float v) {
    const float t = std::max(0.0f, std::min(1.0f, v));
    // With startSpeed 2, finalSpeed 6 and t 0.5 the blend is 4 degrees, which the curve then
    // scales.
    const float degrees =
        rotation::Signed(direction, (startSpeed + (finalSpeed - startSpeed) * t) * speedCruve.Evaluate(v));
    Vector3 p = rotation::TurnXY(transform()->position(), centerPoint, degrees);
    const float r = (startRadius + (finalRadius - startRadius) * t) * radiusCruve.Evaluate(v);
    // The radius is applied after the turn, which keeps the old distance. It is measured in all
    // three axes, so a z gap between object and centre counts, and a position exactly on the
    // centre is returned unchanged.
    transform()->SetPosition(rotation::AtRadius(p, centerPoint, r));
    Vector3 e = transform()->eulerAngles();
    e.z += degrees;
    transform()->SetEulerAngles(lockRotation ? orginaleEulerAngles : e);
}

void RotationHandler::OnDestroy() {
    if (currentAnimation) currentAnimation.Kill(false);
}
