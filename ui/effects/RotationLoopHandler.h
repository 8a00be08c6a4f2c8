#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"
#include "ui/effects/RotationDirection.h"

// An endless orbit in the xy plane around a point at a fixed radius, per physics step.
class RotationLoopHandler : public engine::Behaviour {
public:
    float handlerSize = 0.2f;
    engine::Vector3 centerPoint{0, 0, 1};
    engine::Vector3 startPoint{1, 1, 1};
    RotationDirection direction = RotationDirection::Clockwise;
    float radius = 1;
    float speed = 1;
    bool lockRotation = false;

    RotationLoopHandler() = default;
    RotationLoopHandler(const RotationLoopHandler& other) = default;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    engine::Vector3 orginaleEulerAngles;
};
