/*
 * Converts rotations between Euler degrees and quaternions, and composes, blends and compares
 * them. Euler multiplies three single-axis quaternions through operator*, and eulerAngles undoes
 * that same order, so the two must change together. Slerp and Angle both start from Dot and treat
 * q and -q as one rotation.
 */
#include "engine/runtime/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to 360.0f itself, which must become 0 to
    // stay below 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Quaternion Quaternion::Euler(const Vector3& degrees) {
    const float hx = degrees.x * kDegToRad * 0.5f, hy = degrees.y * kDegToRad * 0.5f, hz = degrees.z * kDegToRad * 0.5f;
    const Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
    const Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
    const Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
    return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
    const float sinPitch = std::clamp(2 * (w * x - y * z), -1.0f, 1.0f);
    float pitch, yaw, roll;
    // Within about 0.26 degrees of vertical, both arguments of the usual yaw and roll atan2 calls
    // shrink towards zero, so yaw comes from other terms.
    if (std::fabs(sinPitch) > 0.99999f) {
        pitch = std::copysign(90.0f, sinPitch);
        yaw = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z)) * kRadToDeg;
        roll = 0;
    } else {
        pitch = std::asin(sinPitch) * kRadToDeg;
        yaw = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * kRadToDeg;
        roll = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * kRadToDeg;
    }
    return {Wrap360(pitch), Wrap360(yaw), Wrap360(roll)};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion to = b;
    float cosAngle = Dot(a, b);
    // Negating all four parts keeps the rotation but picks the shorter arc.
    if (cosAngle < 0) {
        to = {-b.x, -b.y, -b.z, -b.w};
        cosAngle = -cosAngle;
    }
    float wa, wb;
    if (cosAngle > 0.9995f) {  // nearly the same: a straight blend is exact enough and stable
        wa = 1 - t;
        wb = t;
    } else {
        const float angle = std::acos(cosAngle);
        const float sinAngle = std::sin(angle);
        wa = std::sin((1 - t) * angle) / sinAngle;
        wb = std::sin(t * angle) / sinAngle;
    }
    Quaternion out{a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb, a.w * wa + to.w * wb};
    const float length = std::sqrt(Dot(out, out));
    return length > 0 ? Quaternion{out.x / length, out.y / length, out.z / length, out.w / length} : identity();
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90. Differences
    // under about 0.16 degrees count as 0.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * kRadToDeg;
}

}  // namespace engine
