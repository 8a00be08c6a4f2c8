/*
 * Registers SystemMessage with reflection as a Behaviour that has no fields.
 */
#include "data/models/SystemMessage.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(SystemMessage, "SystemMessage") { type.Base<engine::Behaviour>(); }
