/*
 * Lines up, swaps and drops groups of transforms. Each align method works out one mark from the
 * reference and the list, then copies the components chosen by the axis into every non-null entry.
 * The switch methods share one helper that moves values a place through the list. Dropping casts a
 * sphere down from the object's bounds and sets it on the nearest hit below. Nothing is kept
 * between calls; all results are written straight to the transforms.
 */
#include "tools/dev/align/AlignManager.h"

#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "tools/dev/align/DistributionManager.h"
#include "tools/dev/align/RotationMath.h"
#include "ui/widgets/LayoutGroup_Transform.h"

#include <algorithm>
#include <functional>

namespace {

using engine::Transform;
using engine::Vector3;

// Compares squared lengths, which avoids a square root: vectors less than 0.00001 apart count as
// equal.
bool SameVector(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-5f * 1e-5f;
}

// The exact signature of `pick` is what selects the two-argument overload when std::max<float> or
// std::min<float> is passed by name.
Vector3 PerComponent(Vector3 a, Vector3 b, const float& (*pick)(const float&, const float&)) {
    return {pick(a.x, b.x), pick(a.y, b.y), pick(a.z, b.z)};
}

// An object's own extents for the offset from the mark: its renderer's, else its collider's.
Vector3 OwnExtents(const Transform& transform) {
    if (const auto* renderer = transform.gameObject()->GetComponent<engine::Renderer>())
        return renderer->bounds().extents();
    if (const auto* collider = transform.gameObject()->GetComponent<engine::Collider>())
        return engine::Physics::WorldBounds(*collider).extents();
    return {};
}

// Each entry takes the value of the next and the last takes the first's: 1, 2, 3 becomes 2, 3, 1.
// The first value is saved up front because the loop overwrites it. A list with fewer than two
// entries or with a null is left untouched.
void Rotate(const AlignManager::List& list, const std::function<Vector3(const Transform&)>& read,
            const std::function<void(Transform&, Vector3)>& write) {
    if (list.size() < 2 || std::find(list.begin(), list.end(), nullptr) != list.end()) return;
    const Vector3 first = read(*list.front());
    for (size_t i = 0; i + 1 < list.size(); ++i) write(*list[i], read(*list[i + 1]));
    write(*list.back(), first);
}

}  // namespace

std::array<bool, 3> AlignManager::SelectedComponents(Vector3 axis) {
    if (SameVector(axis, {1, 1, 1})) return {true, true, true};
    if (SameVector(axis, {1, 0, 0})) return {true, false, false};
    if (SameVector(axis, {0, 1, 0})) return {false, true, false};
    if (SameVector(axis, {0, 0, 1})) return {false, false, true};
    return {false, false, false};
}

Vector3 AlignManager::Apply(Vector3 value, Vector3 mark, const std::array<bool, 3>& selected) {
    if (selected[0]) value.x = mark.x;
    if (selected[1]) value.y = mark.y;
    if (selected[2]) value.z = mark.z;
    return value;
}

void AlignManager::AlignPosition(Transform* reference, const List& list, Vector3 axis, Landmark alignType,
                                 ExtentsGetter::BoundType boundType) {
    if (!reference) return;
    // Landmarks other than minimum and maximum keep the reference's own position as the mark. It
    // is settled before the loop, so moving entries can't shift it.
    Vector3 mark = reference->position();
    if (alignType == Landmark::minimum) mark = ExtentsGetter::GetMinMarkPosition(mark, list, boundType);
    if (alignType == Landmark::maximum) mark = ExtentsGetter::GetMaxMarkPosition(mark, list, boundType);
    const std::array<bool, 3> selected = SelectedComponents(axis);
    for (Transform* transform : list) {
        if (!transform) continue;
        Vector3 offset;
        // Extents are half sizes, so adding them puts the low face on the mark rather than the
        // centre: with mark 2 and half size 0.5, a centred object goes to 2.5. The maximum case
        // mirrors this.
        if (alignType == Landmark::minimum) offset = OwnExtents(*transform);
        if (alignType == Landmark::maximum) offset = OwnExtents(*transform) * -1.0f;
        transform->SetPosition(Apply(transform->position(), mark + offset, selected));
    }
}

void AlignManager::AlignRotation(Transform* reference, const List& list, Vector3 axis, Landmark alignType) {
    if (!reference) return;
    Vector3 mark = reference->eulerAngles();
    // The reference competes with the list, even if it isn't in it: reference 10 and list maximum
    // 30 give 30, reference 40 gives 40. Angles are compared as plain numbers, so 350 beats 10.
    if (!list.empty() && alignType == Landmark::maximum)
        mark = PerComponent(mark, BasicExtents::GetMaxMarkRotation(list), std::max<float>);
    if (!list.empty() && alignType == Landmark::minimum)
        mark = PerComponent(mark, BasicExtents::GetMinMarkRotation(list), std::min<float>);
    const std::array<bool, 3> selected = SelectedComponents(axis);
    for (Transform* transform : list)
        if (transform) transform->SetEulerAngles(Apply(transform->eulerAngles(), mark, selected));
}

void AlignManager::AlignScale(Transform* reference, const List& list, Vector3 axis, Landmark alignType) {
    if (!reference) return;
    // Works on local scale, so entries under differently scaled parents can still differ in size
    // after aligning.
    Vector3 mark = reference->localScale();
    if (!list.empty() && alignType == Landmark::maximum)
        mark = PerComponent(mark, BasicExtents::GetMaxMarkScale(list), std::max<float>);
    if (!list.empty() && alignType == Landmark::minimum)
        mark = PerComponent(mark, BasicExtents::GetMinMarkScale(list), std::min<float>);
    const std::array<bool, 3> selected = SelectedComponents(axis);
    for (Transform* transform : list)
        if (transform) transform->SetLocalScale(Apply(transform->localScale(), mark, selected));
}

// The getter is passed as a member pointer, which std::function calls on the transform it is
// given.
void AlignManager::SwitchPosition(const List& list) {
    Rotate(list, &Transform::position, [](Transform& t, Vector3 v) { t.SetPosition(v); });
}

void AlignManager::SwitchRotation(const List& list) {
    Rotate(list, &Transform::eulerAngles, [](Transform& t, Vector3 v) { t.SetEulerAngles(v); });
}

void AlignManager::SwitchScale(const List& list) {
    Rotate(list, &Transform::localScale, [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
}

void AlignManager::FallOnTerrain(Transform* falling, bool rotateToTerrainAngle, ExtentsGetter::BoundType boundType) {
    if (!falling) return;
    const engine::Bounds box = ExtentsGetter::GetHierarchyBounds(falling->gameObject(), boundType);
    // Kept because the angles are written again after landing.
    const Vector3 remembered = falling->eulerAngles();
    if (rotateToTerrainAngle) falling->SetEulerAngles({});
    const Vector3 extents = box.extents();
    // The wider horizontal half size, so the sphere spans the box along both x and z. Starting it
    // one radius above the centre puts its lowest point at the centre: centre 10 and radius 2
    // start it at 12.
    const float radius = std::max(extents.x, extents.z);
    const std::vector<engine::RaycastHit> hits =
        engine::Physics::SphereCastAll(box.center + Vector3{0, radius, 0}, radius, {0, -1, 0});
    const engine::RaycastHit* landing = nullptr;
    float landingDrop = 0;
    for (const engine::RaycastHit& hit : hits) {
        if (!hit.collider || hit.collider->gameObject() == falling->gameObject()) continue;
        // Measured from the centre of the box, so a surface below the bottom face has a drop
        // larger than the vertical half size. The smallest such drop wins, and on a tie the
        // earlier hit stays.
        const float drop = box.center.y - hit.point.y;
        // Hits at or above the bottom face are no ground to land on.
        if (!(drop > extents.y) || (landing && drop >= landingDrop)) continue;
        landing = &hit;
        landingDrop = drop;
    }
    if (!landing) return;
    // Moves by the gap between bottom face and hit: with centre 10, half height 1 and a hit at 4,
    // the drop is 6 and the object goes down 5, taking its bottom from 9 to 4. Using the
    // difference keeps this right when the pivot isn't the centre.
    Vector3 position = falling->position();
    position.y = position.y - landingDrop + extents.y;
    falling->SetPosition(position);
    falling->SetEulerAngles(
        rotateToTerrainAngle ? RotationMath::FromToRotation({0, 1, 0}, landing->normal).eulerAngles() : remembered);
}

// One null entry cancels the whole drop, whereas the align methods just skip nulls. The order is
// worked out once, before anything moves.
void AlignManager::FallOnTerrain(const List& list, bool rotateToTerrainAngle, ExtentsGetter::BoundType boundType) {
    if (std::find(list.begin(), list.end(), nullptr) != list.end()) return;
    for (Transform* transform : DistributionManager::SortedByPosition(list, DistributionManager::SortAxis::Y))
        FallOnTerrain(transform, rotateToTerrainAngle, boundType);
}
