/*
 * Turns a skin asset's list of renderer colours into a map by tableKey and answers lookups from
 * it. Only the list is a reflected field, so UpdateSetting has to fill the map before
 * GetRendererSetting can find anything.
 */
#include "slot/framework/services/skin/UISkin_RendererSettingConfigSetter.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/bundles/RecordAsset.h"

namespace Korvane {

// Rebuilds the whole map: entries dropped from the list vanish, and later edits to the list show
// only after another call.
void UISkin_RendererSettingConfigSetter::UpdateSetting() {
    rendererSettingDictionary = KeyedEntries(settings, [](const RendererSetting& s) { return s.tableKey; });
}

std::optional<RendererSetting> UISkin_RendererSettingConfigSetter::GetRendererSetting(const std::string& key) const {
    auto it = rendererSettingDictionary.find(key);
    return it == rendererSettingDictionary.end() ? std::nullopt : std::optional<RendererSetting>(it->second);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_RendererSettingConfigSetter, "Korvane.UISkin_RendererSettingConfigSetter") {
    type.Field("settings", &Korvane::UISkin_RendererSettingConfigSetter::settings);
}

namespace {
// Nothing reads this constant; initialising it performs the registration.
[[maybe_unused]] const bool kRendererSettingRecord = [] {
    Korvane::RecordAsset::Register<Korvane::UISkin_RendererSettingConfigSetter>();
    return true;
}();
}  // namespace
