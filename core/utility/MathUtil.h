#pragma once

#include "engine/runtime/Vector.h"

#include <cstdint>

namespace Core::Utility {

// Interpolation; evaluate is not clamped, so values outside 0 to 1 extrapolate.
class MathUtil {
public:
    // (b - a) x evaluate + a in single precision.
    static float Linear(float a, float b, float evaluate) { return (b - a) * evaluate + a; }
    static engine::Vector2 Linear(const engine::Vector2& a, const engine::Vector2& b, float evaluate) {
        return {a.x + (b.x - a.x) * evaluate, a.y + (b.y - a.y) * evaluate};
    }
    static engine::Vector3 Linear(const engine::Vector3& a, const engine::Vector3& b, float evaluate) {
        return {a.x + (b.x - a.x) * evaluate, a.y + (b.y - a.y) * evaluate, a.z + (b.z - a.z) * evaluate};
    }
    static engine::Vector4 Linear(const engine::Vector4& a, const engine::Vector4& b, float evaluate) {
        return {a.x + (b.x - a.x) * evaluate, a.y + (b.y - a.y) * evaluate, a.z + (b.z - a.z) * evaluate,
                a.w + (b.w - a.w) * evaluate};
    }
    // a + (b - a) x evaluate in double precision (b - a wraps), clamped to 32 bits, ties to even.
    static int32_t LinearInt(int32_t a, int32_t b, float evaluate);
    // a + (b - a) x evaluate in exact decimal arithmetic with evaluate taken to 7 significant
    // digits (b - a wraps), clamped to 64 bits, ties to even. OverflowException beyond the
    // decimal range, as the exact decimal arithmetic reports it.
    static int64_t LinearLong(int64_t a, int64_t b, float evaluate);
};

}  // namespace Core::Utility
