/*
 * Registers the parser interface that DummyParser declares it implements.
 */
#include "core/IParsable.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ZentIoC::IParsable, "ZentIoC.IParsable") {}
