#pragma once

#include "engine/render/Bounds.h"
#include "engine/runtime/Vector.h"

#include <limits>
#include <vector>

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
    Vector3 normal;  // the surface's outward normal at the point (sphere casts)
};

// Ray casts against the box colliders of the active objects. Boxes follow their object's position
// and scale but not its rotation. A box that holds the ray's origin is not hit, so a ray cast from
// an object's position passes out of the object's own collider.
class Physics {
public:
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity());
    // The nearest hit, in `hit`.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity());
    // Every collider a sphere of `radius` meets as it moves from `origin` along `direction`: the
    // distance moved when it touches, the touched point of the box and the box's normal there.
    // A box the sphere already overlaps at the start is not hit.
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                                 float maxDistance = std::numeric_limits<float>::infinity());
    // The collider's box in world space.
    static Bounds WorldBounds(const Collider& collider);
};

}  // namespace engine
