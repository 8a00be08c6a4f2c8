/*
 * Registers the shadowed label type with the engine, with its front and shadow meshes as fields.
 */
#include "slot/framework/ui/TextShadow.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::TextShadow, "Korvane.Slot.TextShadow") {
    using Korvane::Slot::TextShadow;
    type.Base<Korvane::Slot::IBoardLabel>()
        .Field("frontLabel", &TextShadow::frontLabel)
        .Field("shadowLabel", &TextShadow::shadowLabel);
}
