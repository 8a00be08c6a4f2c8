#pragma once

#include "engine/render/Bounds.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Measures a selection by its renderers, its colliders or its pivots alone.
class ExtentsGetter {
public:
    // Stored with the tools' settings: do not renumber.
    enum class BoundType : int32_t { Renderer = 0, Collider = 1, None = 2 };
    using List = std::vector<engine::Transform*>;

    static engine::Bounds GetHierarchyBounds(engine::GameObject* activeGO, BoundType type);
    static engine::Vector3 GetMinMarkPosition(engine::Vector3 referencePosition, const List& transformList,
                                              BoundType type);
    static engine::Vector3 GetMaxMarkPosition(engine::Vector3 referencePosition, const List& transformList,
                                              BoundType type);
};
