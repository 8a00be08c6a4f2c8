/*
 * Writes a progress number with a percent sign to a Text, if one is assigned, and blanks it on
 * Awake.
 */
#include "app/LoadProgressObj.h"

#include "engine/reflect/TypeBuilder.h"

#include <string>

void LoadProgressObj::SetLoadProgress(int32_t progress) {
    // The value is not clamped: 120 shows as 120%.
    if (ResourceLoadProgress) ResourceLoadProgress->SetText(std::to_string(progress) + "%");
}

void LoadProgressObj::Clear() {
    if (ResourceLoadProgress) ResourceLoadProgress->SetText("");
}

ENGINE_TYPE(LoadProgressObj, "LoadProgressObj") {
    type.Base<engine::Behaviour>().Field("ResourceLoadProgress", &LoadProgressObj::ResourceLoadProgress);
}
