/*
 * Registers the plugin interface by name, with nothing else attached.
 */
#include "core/IPlugin.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ZentIoC::IPlugin, "ZentIoC.IPlugin") {}
