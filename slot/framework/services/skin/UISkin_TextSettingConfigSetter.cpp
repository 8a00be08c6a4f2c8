/*
 * Turns a skin asset's list of text settings into a map by tableKey and serves copies from it.
 * Lookups see the list as it was at the last UpdateSetting.
 */
#include "slot/framework/services/skin/UISkin_TextSettingConfigSetter.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/bundles/RecordAsset.h"

namespace Korvane {

// Entries without a tableKey are left out, and the old map is replaced rather than merged.
void UISkin_TextSettingConfigSetter::UpdateSetting() {
    textSettingDictionary = KeyedEntries(settings, [](const TextSetting& s) { return s.tableKey; });
}

// An unknown key gives nullopt, which callers can tell apart from an entry holding default
// colours.
std::optional<TextSetting> UISkin_TextSettingConfigSetter::GetTextSetting(const std::string& key) const {
    auto it = textSettingDictionary.find(key);
    return it == textSettingDictionary.end() ? std::nullopt : std::optional<TextSetting>(it->second);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_TextSettingConfigSetter, "Korvane.UISkin_TextSettingConfigSetter") {
    type.Field("settings", &Korvane::UISkin_TextSettingConfigSetter::settings);
}

namespace {
[[maybe_unused]] const bool kAsset = [] {
    Korvane::RecordAsset::Register<Korvane::UISkin_TextSettingConfigSetter>();
    return true;
}();
}  // namespace
