#include "data/bundles/HelpImages.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(HelpImages, "HelpImages") { type.Base<engine::Behaviour>().Field("HelpImg", &HelpImages::HelpImg); }
