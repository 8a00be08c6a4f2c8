#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"

namespace Korvane::Slot {

// Moves the object with the device's tilt, within local-position bounds.
class GyroscopeController : public engine::Behaviour {
public:
    engine::Vector2 MaxPos;
    engine::Vector2 MinPos;
    float smoothSpeed = 0;
    engine::Vector3 m_gyro;    // the last rotation rate read
    float posX = 0, posY = 0;  // the step of the frame

    GyroscopeController() = default;
    GyroscopeController(const GyroscopeController&) = default;

protected:
    void Start() override;
    // A step that would cross a bound ends exactly on it.
    void Update() override;
};

}  // namespace Korvane::Slot
