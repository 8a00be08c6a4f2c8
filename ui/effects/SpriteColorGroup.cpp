/*
 * Registers the three member lists and an inherited flag, whose member pointer is cast from the
 * base class to SpriteColorGroup like the others.
 */
#include "ui/effects/SpriteColorGroup.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(SpriteColorGroup, "SpriteColorGroup") {
    type.Base<engine::Behaviour>()
        .Field("allRenderers", &SpriteColorGroup::allRenderers)
        .Field("allTMP", &SpriteColorGroup::allTMP)
        .Field("allTM", &SpriteColorGroup::allTM)
        .Field("referenceByManual", static_cast<bool SpriteColorGroup::*>(&SpriteColorGroup::referenceByManual));
}
