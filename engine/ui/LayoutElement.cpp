#include "engine/ui/LayoutElement.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(engine::LayoutElement, "engine.LayoutElement") {
    using L = engine::LayoutElement;
    type.Base<engine::UIBehaviour>()
        .Property("ignoreLayout", &L::ignoreLayout, &L::SetIgnoreLayout)
        .Property("minWidth", &L::minWidth, &L::SetMinWidth)
        .Property("minHeight", &L::minHeight, &L::SetMinHeight)
        .Property("preferredWidth", &L::preferredWidth, &L::SetPreferredWidth)
        .Property("preferredHeight", &L::preferredHeight, &L::SetPreferredHeight)
        .Property("flexibleWidth", &L::flexibleWidth, &L::SetFlexibleWidth)
        .Property("flexibleHeight", &L::flexibleHeight, &L::SetFlexibleHeight)
        .Property("layoutPriority", &L::layoutPriority, &L::SetLayoutPriority);
}
