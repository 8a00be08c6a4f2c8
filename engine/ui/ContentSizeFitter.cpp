/*
 * Resizes the rectangle one axis at a time to its minimum or preferred layout size, and registers
 * the component and its fit modes for reflection.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Axis 0 is horizontal, 1 vertical. An Unconstrained axis returns before any size is asked for, so
// a width or height set by hand stays as it is.
void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    RectTransform* rect = rectTransform();
    if (mode == FitMode::Unconstrained || !rect) return;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine

ENGINE_ENUM(engine::ContentSizeFitter::FitMode, "engine.ContentSizeFitter.FitMode",
            {{0, "Unconstrained"}, {1, "MinSize"}, {2, "PreferredSize"}});
ENGINE_TYPE(engine::ContentSizeFitter, "engine.ContentSizeFitter") {
    using C = engine::ContentSizeFitter;
    type.Base<engine::UIBehaviour>()
        .Property("horizontalFit", &C::horizontalFit, &C::SetHorizontalFit)
        .Property("verticalFit", &C::verticalFit, &C::SetVerticalFit);
}
