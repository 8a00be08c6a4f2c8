/*
 * Registers the text, renderer and effect setting records with the type registry and the value
 * converters, so that settings assets can hold lists of them.
 */
#include "slot/framework/services/skin/UISkinSettings.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::TextSetting_ExtraSetting, "Korvane.TextSetting_ExtraSetting") {
    using Korvane::TextSetting_ExtraSetting;
    type.Field("offset", &TextSetting_ExtraSetting::offset)
        .Field("color", &TextSetting_ExtraSetting::color)
        .Field("useGraphicAlpha", &TextSetting_ExtraSetting::useGraphicAlpha);
}
// outlineSettings and shadowSetting both hold the effect record above, so one entry can carry
// several of each.
ENGINE_TYPE(Korvane::TextSetting, "Korvane.TextSetting") {
    using Korvane::TextSetting;
    type.Field("tableKey", &TextSetting::tableKey)
        .Field("color", &TextSetting::color)
        .Field("outlineSettings", &TextSetting::outlineSettings)
        .Field("shadowSetting", &TextSetting::shadowSetting);
}
ENGINE_TYPE(Korvane::RendererSetting, "Korvane.RendererSetting") {
    type.Field("tableKey", &Korvane::RendererSetting::tableKey).Field("color", &Korvane::RendererSetting::color);
}

namespace {
// Runs once during static initialisation; the bool is there only to trigger it.
[[maybe_unused]] const bool kRecords = [] {
    engine::ValueConverters::RegisterRecord<Korvane::TextSetting_ExtraSetting>();
    engine::ValueConverters::RegisterRecord<Korvane::TextSetting>();
    engine::ValueConverters::RegisterRecord<Korvane::RendererSetting>();
    return true;
}();
}  // namespace
