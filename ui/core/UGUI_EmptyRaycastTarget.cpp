/*
 * Registers the invisible touch target with reflection as a MaskableGraphic.
 */
#include "ui/core/UGUI_EmptyRaycastTarget.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"

using namespace engine;

ENGINE_TYPE(UGUI_EmptyRaycastTarget, "UGUI_EmptyRaycastTarget") { type.Base<MaskableGraphic>(); }
