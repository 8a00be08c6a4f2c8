/*
 * Registers the group's fields for reflection; the cast turns the inherited member pointer into
 * one of ImageColorGroup.
 */
#include "ui/effects/ImageColorGroup.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ImageColorGroup, "ImageColorGroup") {
    type.Base<engine::Behaviour>()
        .Field("allGraphic", &ImageColorGroup::allGraphic)
        .Field("referenceByManual", static_cast<bool ImageColorGroup::*>(&ImageColorGroup::referenceByManual));
}
