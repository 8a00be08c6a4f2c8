#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"

namespace Korvane::Slot {

// Puts its fields on the object every frame, so an animation that drives the fields moves the
// object, and jitters it within shakeRange while startShake is set.
class ObjShakeWithAnimation : public engine::Behaviour {
public:
    engine::Vector3 objPosition;
    engine::Vector3 objRotation;  // Euler angles in degrees
    engine::Vector3 objScale = engine::Vector3::one();
    float shakeRange = 0;
    bool startShake = false;

    ObjShakeWithAnimation() = default;
    ObjShakeWithAnimation(const ObjShakeWithAnimation&) = default;

protected:
    void Update() override;
};

}  // namespace Korvane::Slot
