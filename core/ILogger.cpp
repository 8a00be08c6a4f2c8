/*
 * Registers the logger interface that ConsoleLogger and DummyLogger declare they implement.
 */
#include "core/ILogger.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ZentIoC::ILogger, "ZentIoC.ILogger") {}
