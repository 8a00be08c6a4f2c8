/*
 * Rebinds listed materials to shaders found by name, through RebindShader, when the component
 * awakes. Two classes share a name in different namespaces: one reaches its materials through
 * setting objects, the other holds them directly.
 */
#include "slot/framework/services/render/KeepShaderReference.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/render/KeepRenderSettingInAllChild.h"

namespace Korvane {

void KeepShaderReference::Awake() {
    for (const auto& setting : keepShaderSetting)
        if (setting)
            for (const auto& material : setting->keepMaterials) RebindShader(material.get());
}

}  // namespace Korvane

namespace KorvaneSlot {

void KeepShaderReference::Awake() {
    for (const auto& material : keepMaterials) Korvane::RebindShader(material.get());
}

}  // namespace KorvaneSlot

// A plain data type with no base, registered so that keepShaderSetting can hold it.
ENGINE_TYPE(Korvane::KeepShaderSetting, "Korvane.KeepShaderSetting") {
    type.Field("keepMaterials", &Korvane::KeepShaderSetting::keepMaterials);
}
ENGINE_TYPE(Korvane::KeepShaderReference, "Korvane.KeepShaderReference") {
    type.Base<engine::Behaviour>().Field("keepShaderSetting", &Korvane::KeepShaderReference::keepShaderSetting);
}
ENGINE_TYPE(KorvaneSlot::KeepShaderReference, "KorvaneSlot.KeepShaderReference") {
    using KorvaneSlot::KeepShaderReference;
    type.Base<engine::Behaviour>()
        .Field("folder", &KeepShaderReference::folder)
        .Field("paths", &KeepShaderReference::paths)
        .Field("keepMaterials", &KeepShaderReference::keepMaterials);
}
