#pragma once

#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Vector.h"

// Turning vectors and building turns, for the layout and camera tools.
class RotationMath {
public:
    static engine::Vector3 Rotate(const engine::Quaternion& rotation, const engine::Vector3& vector);
    // The turn that takes direction `from` onto direction `to`.
    static engine::Quaternion FromToRotation(engine::Vector3 from, engine::Vector3 to);
    // The turn that looks along `forward` with `up` as near to up as it can be; none for no forward.
    static engine::Quaternion LookRotation(engine::Vector3 forward, engine::Vector3 up = {0, 1, 0});
    // The straight blend from a to b by t (held to 0..1), made unit again.
    static engine::Quaternion Lerp(const engine::Quaternion& a, const engine::Quaternion& b, float t);
    // The unsigned angle between two directions in degrees.
    static float Angle(engine::Vector3 from, engine::Vector3 to);
    static float Dot(engine::Vector3 a, engine::Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static engine::Vector3 Cross(engine::Vector3 a, engine::Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
};
