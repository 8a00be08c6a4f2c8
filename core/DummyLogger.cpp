/*
 * Registers the silent logger as an ILogger and supplies its permanently empty context.
 */
#include "core/DummyLogger.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(DummyLogger, "DummyLogger") { type.Implements<ZentIoC::ILogger>(); }

const std::string& DummyLogger::Context() const {
    static const std::string empty;
    return empty;
}
