/*
 * Registers IListener by name, with no fields or bases.
 */
#include "core/IListener.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(IListener, "IListener") {}
