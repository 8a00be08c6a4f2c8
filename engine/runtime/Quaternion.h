#pragma once

#include "engine/runtime/Vector.h"

namespace engine {

// A unit rotation. Euler angles are in degrees and apply about z, then x, then y, as the
// transform's angles do.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(const Vector3& degrees);
    // Each angle in [0, 360); at a pitch of ±90 degrees the roll is folded into the yaw.
    Vector3 eulerAngles() const;

    // The shorter way from a to b; t is held to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle between two rotations in degrees.
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Rotation `o` followed by this one.
    Quaternion operator*(const Quaternion& o) const;
};

}  // namespace engine
