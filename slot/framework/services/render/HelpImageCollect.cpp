/*
 * Registers the help-picture source strings as fields, with no behaviour of their own.
 */
#include "slot/framework/services/render/HelpImageCollect.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::HelpImageCollect, "Korvane.HelpImageCollect") {
    type.Base<engine::Behaviour>()
        .Field("folder", &Korvane::HelpImageCollect::folder)
        .Field("path", &Korvane::HelpImageCollect::path);
}
