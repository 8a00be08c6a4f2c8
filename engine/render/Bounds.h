/*
 * Stores a box as centre and full size and works out the half-size and both corners on each call,
 * so there is no cached corner to keep in step.
 */
#pragma once

#include "engine/runtime/Vector.h"

namespace engine {

// An axis-aligned box by centre and size.
struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& boundsCenter, const Vector3& boundsSize) : center(boundsCenter), size(boundsSize) {}
    constexpr bool operator==(const Bounds&) const = default;

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    // Faces count as inside: centre 0 with size 2 accepts -1 to 1 inclusive on that axis. A
    // negative size puts lo above hi and accepts no point.
    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
};

}  // namespace engine
