/*
 * Holds the settings of an orbit that blends from start to final values during one tween. The
 * tween handle and the recorded angles are run-time state that each instance keeps for itself.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tweens.h"
#include "ui/effects/RotationDirection.h"

// One tweened orbit around a point, with curves shaping its speed (degrees per update) and radius.
class RotationHandler : public engine::Behaviour {
public:
    float handlerSize = 0.2f;
    engine::Vector3 centerPoint{0, 0, 1};
    // World position that both OnEnable and Play move the object to.
    engine::Vector3 startPoint{1, 1, 1};
    RotationDirection direction = RotationDirection::Clockwise;
    float duration = 0;
    float startRadius = 0;
    float finalRadius = 0;
    // A factor on the blended radius, sampled at the tween's value.
    engine::AnimationCurve radiusCruve = engine::AnimationCurve::Constant(0, 1, 1);
    // Degrees per tween update, not per second.
    float startSpeed = 1;
    float finalSpeed = 1;
    engine::AnimationCurve speedCruve = engine::AnimationCurve::Constant(0, 1, 1);
    // When set, each step writes the angles recorded in OnEnable back, so the object orbits
    // without turning itself.
    bool lockRotation = false;

    RotationHandler() = default;
    // Leaves out the tween and the recorded angles, so destroying the copy cannot end the
    // original's orbit. A new setting has to be added to this list by hand to be copied.
    RotationHandler(const RotationHandler& other)
        : Behaviour(other),
          handlerSize(other.handlerSize),
          centerPoint(other.centerPoint),
          startPoint(other.startPoint),
          direction(other.direction),
          duration(other.duration),
          startRadius(other.startRadius),
          finalRadius(other.finalRadius),
          radiusCruve(other.radiusCruve),
          startSpeed(other.startSpeed),
          finalSpeed(other.finalSpeed),
          speedCruve(other.speedCruve),
          lockRotation(other.lockRotation) {}

    // Restarts the orbit from startPoint, also while one is running.
    void Play();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Step(float v);
    engine::Tween currentAnimation;
    engine::Vector3 orginaleEulerAngles;
};
