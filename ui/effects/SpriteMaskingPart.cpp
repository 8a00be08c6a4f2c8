/*
 * Registers the component with Behaviour as base and without fields.
 */
#include "ui/effects/SpriteMaskingPart.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(SpriteMaskingPart, "SpriteMaskingPart") { type.Base<engine::Behaviour>(); }
