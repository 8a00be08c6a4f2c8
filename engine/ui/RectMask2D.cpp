/*
 * Insets a mask's rectangle by its padding and tests pointer positions against the result in the
 * mask's local space.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask2D::clipRect() const {
    const RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // Left padding 10 and right padding 5 turn x 0, width 100 into x 10, width 85; negative
    // padding grows the rectangle.
    r.x += padding_.x;
    r.y += padding_.y;
    r.width -= padding_.x + padding_.z;
    r.height -= padding_.y + padding_.w;
    return r;
}

bool RectMask2D::IsRaycastLocationValid(Vector2 point) const {
    // A mask that is not active and enabled filters nothing, so the point passes.
    if (!isActiveAndEnabled()) return true;
    const RectTransform* rt = rectTransform();
    if (!rt) return true;
    const Vector3 local = rt->InverseTransformPoint({point.x, point.y, rt->position().z});
    return clipRect().Contains({local.x, local.y});
}

}  // namespace engine

ENGINE_TYPE(engine::RectMask2D, "engine.RectMask2D") {
    using R = engine::RectMask2D;
    type.Base<engine::UIBehaviour>()
        .Property("padding", &R::padding, &R::SetPadding)
        .Property("softness", &R::softness, &R::SetSoftness);
}
