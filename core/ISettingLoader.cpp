/*
 * Registers the settings loader interface by name, with no fields.
 */
#include "core/ISettingLoader.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ZentIoC::ISettingLoader, "ZentIoC.ISettingLoader") {}
