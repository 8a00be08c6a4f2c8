/*
 * Measures objects by the world boxes that physics reports for their colliders. The hierarchy box
 * and the minimum and maximum marks all go through GetColliderBounds, so a change there reaches
 * each of them. Nothing is cached: a call reads the positions and colliders as they are at that
 * moment.
 */
#include "tools/dev/align/ColliderExtents.h"

#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace {

// Without a collider the extents are zero, so the mark methods fall back on the bare pivot.
engine::Vector3 ExtentsOf(const engine::Transform& transform) {
    const engine::Collider* collider = transform.gameObject()->GetComponent<engine::Collider>();
    return collider ? ColliderExtents::GetColliderBounds(*collider).extents() : engine::Vector3();
}

// Works on corners, then returns to centre and size: 0 to 2 and 4 to 6 on x give 0 to 6, held as
// centre 3 and size 6.
engine::Bounds Enclose(const engine::Bounds& a, const engine::Bounds& b) {
    const engine::Vector3 low{std::min(a.min().x, b.min().x), std::min(a.min().y, b.min().y),
                              std::min(a.min().z, b.min().z)};
    const engine::Vector3 high{std::max(a.max().x, b.max().x), std::max(a.max().y, b.max().y),
                               std::max(a.max().z, b.max().z)};
    return engine::Bounds((low + high) * 0.5f, high - low);
}

}  // namespace

engine::Bounds ColliderExtents::GetColliderBounds(const engine::Collider& myCollider) {
    return engine::Physics::WorldBounds(myCollider);
}

engine::Bounds ColliderExtents::GetHierarchyBounds(engine::GameObject* activeGO) {
    if (!activeGO) return {};
    const std::vector<engine::Collider*> colliders = activeGO->GetComponentsInChildren<engine::Collider>(false);
    engine::Bounds box(activeGO->transform()->position(), engine::Vector3());
    // Seeded from a real collider, because enclosing the pivot's empty box would stretch the
    // result to a pivot lying outside the colliders.
    if (const engine::Collider* own = activeGO->GetComponent<engine::Collider>())
        box = GetColliderBounds(*own);
    else if (!colliders.empty())
        box = GetColliderBounds(*colliders.front());
    for (const engine::Collider* collider : colliders) box = Enclose(box, GetColliderBounds(*collider));
    return box;
}

engine::Vector3 ColliderExtents::GetMinMarkPosition(engine::Vector3 mark, const List& transformList) {
    for (const engine::Transform* transform : transformList) {
        if (!transform) continue;
        // The extents are laid around the pivot, wherever the box's own centre is: a pivot at 3
        // with extents 4 lowers a mark of 0 to -1.
        const engine::Vector3 low = transform->position() - ExtentsOf(*transform);
        mark = {std::min(mark.x, low.x), std::min(mark.y, low.y), std::min(mark.z, low.z)};
    }
    return mark;
}

engine::Vector3 ColliderExtents::GetMaxMarkPosition(engine::Vector3 mark, const List& transformList) {
    for (const engine::Transform* transform : transformList) {
        if (!transform) continue;
        const engine::Vector3 high = transform->position() + ExtentsOf(*transform);
        mark = {std::max(mark.x, high.x), std::max(mark.y, high.y), std::max(mark.z, high.z)};
    }
    return mark;
}
