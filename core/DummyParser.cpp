/*
 * Registers DummyParser as an IParsable, so it can be found by type.
 */
#include "core/DummyParser.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(DummyParser, "DummyParser") { type.Implements<ZentIoC::IParsable>(); }
