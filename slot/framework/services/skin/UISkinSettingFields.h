#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/TypeBuilder.h"

// The registry fields of the skin setting components: they live in the class templates, and the
// registry takes them as the concrete class's.
namespace Korvane::UISkinSettingFields {

#define SKIN_FIELD(C, name, ...) Field(#name, static_cast<decltype(C::name) C::*>(&C::name) __VA_OPT__(, ) __VA_ARGS__)

// A text setting's fields.
template <class C>
void TextSetting(engine::TypeBuilder<C>& type) {
    type.template Base<engine::Behaviour>()
        .SKIN_FIELD(C, debugColor)
        .SKIN_FIELD(C, label)
        .SKIN_FIELD(C, id)
        .SKIN_FIELD(C, uiSkinService, {{"inject"}});
}

// A renderer setting's fields.
template <class C>
void RendererSetting(engine::TypeBuilder<C>& type) {
    type.template Base<engine::Behaviour>()
        .SKIN_FIELD(C, debugColor)
        .SKIN_FIELD(C, rendererComponent)
        .SKIN_FIELD(C, id)
        .SKIN_FIELD(C, uiSkinService, {{"inject"}});
}

#undef SKIN_FIELD

}  // namespace Korvane::UISkinSettingFields
