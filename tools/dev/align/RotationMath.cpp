/*
 * Builds and applies rotations as unit quaternions, with helpers that give degenerate input a
 * defined result. Rotate relies on its quaternion being unit already, while the building methods
 * normalise before they return. Zero-length directions lead to the identity or to an angle of 0,
 * not to a division by zero.
 */
#include "tools/dev/align/RotationMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using engine::Quaternion;
using engine::Vector3;

namespace {

// The negated test catches a NaN length as well as zero.
Quaternion Unit(Quaternion q) {
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 0)) return Quaternion::identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Vector3 UnitVector(Vector3 v) {
    const float length = v.magnitude();
    return length > 0 ? v / length : Vector3();
}

}  // namespace

// Two cross products replace a full quaternion product. For a quarter turn about y (y and w
// 0.7071) and v = (0, 0, 1), t is (1.414, 0, 0), the w term adds (1, 0, 0) and the last term takes
// away z, leaving (1, 0, 0).
Vector3 RotationMath::Rotate(const Quaternion& q, const Vector3& v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = Cross(axis, v) * 2.0f;
    return v + t * q.w + Cross(axis, t);
}

Quaternion RotationMath::FromToRotation(Vector3 from, Vector3 to) {
    from = UnitVector(from);
    to = UnitVector(to);
    const float dot = Dot(from, to);
    // Near opposite directions the cross product and 1 + dot both shrink towards zero, so the
    // general formula below would lose the axis.
    if (dot < -0.999999f) {
        // Opposite: half a turn about any axis at right angles to `from`.
        Vector3 axis = Cross({1, 0, 0}, from);
        // The x axis gives no cross product when `from` lies along it, so y takes over.
        if (axis.magnitude() < 1e-6f) axis = Cross({0, 1, 0}, from);
        axis = UnitVector(axis);
        return {axis.x, axis.y, axis.z, 0};
    }
    const Vector3 axis = Cross(from, to);
    // Normalising the cross product with 1 + cosine halves the angle without trigonometry: at 90
    // degrees both parts are 1 and become 0.7071.
    return Unit({axis.x, axis.y, axis.z, 1 + dot});
}

Quaternion RotationMath::LookRotation(Vector3 forward, Vector3 up) {
    forward = UnitVector(forward);
    if (forward.magnitude() == 0) return Quaternion::identity();
    Vector3 right = UnitVector(Cross(up, forward));
    // `up` is zero or parallel to forward. With the default up, forward is then vertical and x is
    // at right angles to it.
    if (right.magnitude() == 0) right = {1, 0, 0};
    const Vector3 upward = Cross(forward, right);
    // The rotation whose columns are right, up and forward.
    const float m00 = right.x, m01 = upward.x, m02 = forward.x;
    const float m10 = right.y, m11 = upward.y, m12 = forward.y;
    const float m20 = right.z, m21 = upward.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times a component that is well away from zero. A half turn about
    // y has a trace of -1, where the first formula would divide by zero; m11 is the largest, s is
    // 4 and y becomes 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, s / 4};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        q = {s / 4, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, s / 4, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, s / 4, (m10 - m01) / s};
    }
    return Unit(q);
}

Quaternion RotationMath::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The nearer of b and -b, so that the blend takes the short way.
    const float sign = Quaternion::Dot(a, b) < 0 ? -1.0f : 1.0f;
    return Unit({a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                 a.w + (b.w * sign - a.w) * t});
}

float RotationMath::Angle(Vector3 from, Vector3 to) {
    const float lengths = from.magnitude() * to.magnitude();
    if (!(lengths > 1e-15f)) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp(Dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}
