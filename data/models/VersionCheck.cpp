/*
 * Registers VersionCheck as a Behaviour and exposes its two fields to reflection by name.
 */
#include "data/models/VersionCheck.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(VersionCheck, "VersionCheck") {
    type.Base<engine::Behaviour>();
    type.Field("oldversionlist", &VersionCheck::oldversionlist);
    type.Field("apppath", &VersionCheck::apppath);
}
