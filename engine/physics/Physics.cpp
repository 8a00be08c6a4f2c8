/*
 * Casts rays and spheres against collider boxes by testing every active collider in turn, with no
 * spatial index. Each collider is turned into an axis-aligned world box, and Entry finds where the
 * ray enters it. A sphere cast is the same ray test against a box grown by the radius. Directions
 * are normalized first, so distances are in world units whatever the length of the direction
 * passed in.
 */
#include "engine/physics/Physics.h"

#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// The distance along the ray at which it enters the box, if it does within maxDistance.
std::optional<float> Entry(const Bounds& box, const Vector3& origin, const Vector3& direction, float maxDistance) {
    const Vector3 lo = box.min(), hi = box.max();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float l[3] = {lo.x, lo.y, lo.z};
    const float h[3] = {hi.x, hi.y, hi.z};
    // Narrows the stretch of the ray that lies between the box's planes, axis by axis. For a box
    // from 2 to 4 on x, a ray from 0 along +x enters at 2; with maxDistance 1 the stretch would be
    // 2 to 1, which is empty, so there is no hit.
    float enter = 0, exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these planes stays inside or outside them for its whole length; this
        // also avoids dividing by zero.
        if (d[axis] == 0) {
            if (o[axis] < l[axis] || o[axis] > h[axis]) return std::nullopt;
            continue;
        }
        float t0 = (l[axis] - o[axis]) / d[axis], t1 = (h[axis] - o[axis]) / d[axis];
        // A negative direction meets the far plane first.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

}  // namespace

Bounds Physics::WorldBounds(const Collider& collider) {
    const Transform* transform = collider.transform();
    const Vector3 scale = transform->lossyScale();
    // A mirrored object has a negative scale; the absolute value keeps the box's min below its
    // max.
    const Vector3 size(std::fabs(collider.size.x * scale.x), std::fabs(collider.size.y * scale.y),
                       std::fabs(collider.size.z * scale.z));
    return Bounds(transform->TransformPoint(collider.center), size);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance) {
    const float length = direction.magnitude();
    // Written as negated comparisons so that NaN is refused too.
    if (!(length > 0) || !(maxDistance >= 0)) return false;
    const Vector3 unit = direction / length;
    bool found = false;
    for (Collider* collider : Object::FindObjectsOfType<Collider>()) {
        if (!collider->enabled() || collider->size == Vector3::zero()) continue;
        const Bounds box = WorldBounds(*collider);
        if (box.Contains(origin)) continue;
        std::optional<float> at = Entry(box, origin, unit, maxDistance);
        // On equal distances the collider found first stays. The hit is written just for a nearer
        // box, so it is left untouched when the cast misses.
        if (!at || (found && *at >= hit.distance)) continue;
        found = true;
        hit.collider = collider;
        hit.distance = *at;
        hit.point = origin + unit * *at;
    }
    return found;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance) {
    std::vector<RaycastHit> hits;
    const float length = direction.magnitude();
    if (!(length > 0) || !(maxDistance >= 0) || !(radius >= 0)) return hits;
    const Vector3 unit = direction / length;
    // Hits come in the order the colliders are found, not by distance.
    for (Collider* collider : Object::FindObjectsOfType<Collider>()) {
        if (!collider->enabled() || collider->size == Vector3::zero()) continue;
        const Bounds box = WorldBounds(*collider);
        // The box grown by the radius: where the sphere's centre is when it touches the box.
        const Bounds grown(box.center, box.size + Vector3{radius, radius, radius} * 2);
        if (grown.Contains(origin)) continue;
        const std::optional<float> at = Entry(grown, origin, unit, maxDistance);
        if (!at) continue;
        const Vector3 centre = origin + unit * *at;
        const Vector3 low = box.min(), high = box.max();
        // The box point nearest to the sphere's centre. With a box of size 2 at 0, radius 0.5 and
        // a cast from x = -5 along +x, the grown box starts at -1.5: distance 3.5, centre -1.5,
        // point -1, normal -x.
        const Vector3 point{std::clamp(centre.x, low.x, high.x), std::clamp(centre.y, low.y, high.y),
                            std::clamp(centre.z, low.z, high.z)};
        const Vector3 away = centre - point;
        const float apart = away.magnitude();
        // With radius 0 the centre lies on the box itself and gives no direction, so the normal
        // points back along the cast.
        hits.push_back({collider, point, *at, apart > 0 ? away / apart : unit * -1.0f});
    }
    return hits;
}

}  // namespace engine
