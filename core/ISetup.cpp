/*
 * Registers the set-up interface by name, with no fields.
 */
#include "core/ISetup.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ZentIoC::ISetup, "ZentIoC.ISetup") {}
