#pragma once

#include "engine/runtime/Vector.h"

#include <cmath>

enum class RotationDirection { Clockwise = 0, CounterClockwise = 1 };

// The orbit steps that the rotation handlers share.
namespace rotation {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns `p` about `center` in the xy plane; positive degrees turn counterclockwise.
inline engine::Vector3 TurnXY(engine::Vector3 p, engine::Vector3 center, float degrees) {
    const float a = degrees * kDegToRad;
    const float x = p.x - center.x, y = p.y - center.y;
    return {center.x + x * std::cos(a) - y * std::sin(a), center.y + x * std::sin(a) + y * std::cos(a), p.z};
}

// Rotating about (0, 0, 1) by a positive angle is counterclockwise seen from +z; a Clockwise
// handler still turns by the positive angle, the sign its settings are written for.
inline float Signed(RotationDirection direction, float degrees) {
    return direction == RotationDirection::Clockwise ? degrees : -degrees;
}

inline engine::Vector3 AtRadius(engine::Vector3 p, engine::Vector3 center, float radius) {
    const engine::Vector3 d = p - center;
    const float length = d.magnitude();
    return length > 0 ? center + d * (radius / length) : p;
}

}  // namespace rotation
