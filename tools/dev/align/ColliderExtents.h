#pragma once

#include "engine/render/Bounds.h"
#include "engine/runtime/Vector.h"
#include "ui/widgets/LayoutGroup_Transform.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// The collider twin of RendererExtents: objects measured by their colliders' world boxes.
class ColliderExtents : public BasicExtents {
public:
    // The box around every collider of the object and its descendants; without any, a box of no
    // size at the object's position.
    static engine::Bounds GetHierarchyBounds(engine::GameObject* activeGO);
    // Each component lowered (raised) to a pivot less (plus) its collider's extents.
    static engine::Vector3 GetMinMarkPosition(engine::Vector3 referencePosition, const List& transformList);
    static engine::Vector3 GetMaxMarkPosition(engine::Vector3 referencePosition, const List& transformList);
    static engine::Bounds GetColliderBounds(const engine::Collider& myCollider);
};
