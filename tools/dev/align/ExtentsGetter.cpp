/*
 * Picks the measuring class for a bound type and forwards the call unchanged. With None, or a
 * stored number outside the enum, the switches fall through: the hierarchy box is then a default
 * one, not placed at the object, while the marks come from BasicExtents.
 */
#include "tools/dev/align/ExtentsGetter.h"

#include "tools/dev/align/ColliderExtents.h"
#include "ui/widgets/LayoutGroup_Transform.h"

engine::Bounds ExtentsGetter::GetHierarchyBounds(engine::GameObject* activeGO, BoundType type) {
    switch (type) {
        case BoundType::Renderer: return RendererExtents::GetHierarchyBounds(activeGO);
        case BoundType::Collider: return ColliderExtents::GetHierarchyBounds(activeGO);
        case BoundType::None: break;
    }
    return {};
}

// All three sources take the same reference and list, so a caller can switch the type without
// changing anything else.
engine::Vector3 ExtentsGetter::GetMinMarkPosition(engine::Vector3 reference, const List& list, BoundType type) {
    switch (type) {
        case BoundType::Renderer: return RendererExtents::GetMinMarkPosition(reference, list);
        case BoundType::Collider: return ColliderExtents::GetMinMarkPosition(reference, list);
        case BoundType::None: break;
    }
    return BasicExtents::GetMinMarkPosition(reference, list);
}

engine::Vector3 ExtentsGetter::GetMaxMarkPosition(engine::Vector3 reference, const List& list, BoundType type) {
    switch (type) {
        case BoundType::Renderer: return RendererExtents::GetMaxMarkPosition(reference, list);
        case BoundType::Collider: return ColliderExtents::GetMaxMarkPosition(reference, list);
        case BoundType::None: break;
    }
    return BasicExtents::GetMaxMarkPosition(reference, list);
}
