/*
 * Turns the lists of a skin bundle's settings assets into lookups and answers queries from them.
 * The text, sprite and renderer setters build their dictionary in UpdateSetting, so it has to run
 * after the list is filled and before the first query; a missing key gives an empty result. The
 * material setter works the other way round: it derives a material on first request and caches it.
 * The registrations at the end let the lists be loaded from assets.
 */
#include "slot/framework/services/skin/UISkinConfigSetters.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/framework/services/bundles/RecordAsset.h"
#include "slot/framework/services/render/TMP_MaterialCopyHandler.h"

#include <algorithm>

namespace Korvane {

namespace {
constexpr std::string_view kInstanceSuffix = " (Instance)";
}  // namespace

// The id is the font's position in fonts_ plus one: the first font gets 1, a second gets 2, and
// the first again gets 1. Fonts compare by pointer, and nothing here removes or reorders them, so
// an id stays valid for the keys built from it. A null font is stored like any other and gets its
// own id.
int32_t UISkin_TMP_MaterialAssetConfigSetter::FontId(const std::shared_ptr<engine::Font>& font) {
    auto it = std::find(fonts_.begin(), fonts_.end(), font);
    if (it == fonts_.end()) it = fonts_.insert(fonts_.end(), font);
    return static_cast<int32_t>(it - fonts_.begin()) + 1;
}

bool UISkin_TMP_MaterialAssetConfigSetter::GetMaterial(const std::shared_ptr<engine::Font>& asset,
                                                       const std::shared_ptr<engine::Material>& orginalMat,
                                                       std::shared_ptr<engine::Material>& mat) {
    mat = nullptr;
    if (!orginalMat) return false;
    std::string name = orginalMat->name;
    if (const size_t at = name.find(kInstanceSuffix); at != std::string::npos) name.erase(at, kInstanceSuffix.size());
    // For example, "Gold (Instance)" with the first font seen gives the name "Gold", the key
    // "Gold1" and a derived material named "Gold1_UISkin".
    const std::string key = name + std::to_string(FontId(asset));
    // A hit returns the shared material as it was first derived, without looking at the other
    // properties of orginalMat.
    if (auto cached = materialDictionary.find(key); cached != materialDictionary.end()) {
        mat = cached->second;
        return true;
    }
    auto skin = std::find_if(skinMaterials.begin(), skinMaterials.end(),
                             [&name](const auto& m) { return m && m->name == name; });
    if (skin == skinMaterials.end()) return false;

    // Starts from a copy, so the original is left unchanged and its font atlas carries over. The
    // shader is set before the properties are copied, because that step reads and writes through
    // the target's shader.
    auto derived = std::make_shared<engine::Material>(*orginalMat);
    if (orginalMat->shader()) derived->SetShader(engine::Shader::Find(orginalMat->shader()->name));
    TMP_MaterialCopyHandler::SetMaterialproperties(*derived, **skin);
    derived->name = key + "_UISkin";
    engine::Log::Info("Korvane.UISkin_TMP_MaterialAssetConfigSetter",
                      "<color=yellow>[UISkin_TMP_AssetConfigSetter] Add:" + key + "</color>");
    materialDictionary[key] = derived;
    mat = derived;
    return true;
}

void UISkin_TextSettingConfigSetter::UpdateSetting() {
    textSettingDictionary = KeyedEntries(settings, [](const TextSetting& s) { return s.tableKey; });
}

// Returns a copy, so the caller's entry stays valid when the dictionary is rebuilt.
std::optional<TextSetting> UISkin_TextSettingConfigSetter::GetTextSetting(const std::string& key) const {
    auto it = textSettingDictionary.find(key);
    return it == textSettingDictionary.end() ? std::nullopt : std::optional<TextSetting>(it->second);
}

void UISkin_TextureAssetConfigSetter::UpdateSetting() {
    // A null sprite gets an empty key instead of being dereferenced.
    spriteDictionary = KeyedEntries(sprites, [](const auto& sprite) { return sprite ? sprite->name : std::string(); });
}

std::shared_ptr<engine::Sprite> UISkin_TextureAssetConfigSetter::GetSprite(const std::string& textureName) const {
    auto it = spriteDictionary.find(textureName);
    return it == spriteDictionary.end() ? nullptr : it->second;
}

void UISkin_RendererSettingConfigSetter::UpdateSetting() {
    rendererSettingDictionary = KeyedEntries(settings, [](const RendererSetting& s) { return s.tableKey; });
}

std::optional<RendererSetting> UISkin_RendererSettingConfigSetter::GetRendererSetting(const std::string& key) const {
    auto it = rendererSettingDictionary.find(key);
    return it == rendererSettingDictionary.end() ? std::nullopt : std::optional<RendererSetting>(it->second);
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::TextSetting_ExtraSetting, "Korvane.TextSetting_ExtraSetting") {
    using Korvane::TextSetting_ExtraSetting;
    type.Field("offset", &TextSetting_ExtraSetting::offset)
        .Field("color", &TextSetting_ExtraSetting::color)
        .Field("useGraphicAlpha", &TextSetting_ExtraSetting::useGraphicAlpha);
}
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
// Only the list is registered; materialDictionary is runtime state that GetMaterial fills and
// UpdateSetting clears.
ENGINE_TYPE(Korvane::UISkin_TMP_MaterialAssetConfigSetter, "Korvane.UISkin_TMP_MaterialAssetConfigSetter") {
    type.Field("skinMaterials", &Korvane::UISkin_TMP_MaterialAssetConfigSetter::skinMaterials);
}
ENGINE_TYPE(Korvane::UISkin_TextSettingConfigSetter, "Korvane.UISkin_TextSettingConfigSetter") {
    type.Field("settings", &Korvane::UISkin_TextSettingConfigSetter::settings);
}
ENGINE_TYPE(Korvane::UISkin_TextureAssetConfigSetter, "Korvane.UISkin_TextureAssetConfigSetter") {
    type.Field("sprites", &Korvane::UISkin_TextureAssetConfigSetter::sprites);
}
ENGINE_TYPE(Korvane::UISkin_RendererSettingConfigSetter, "Korvane.UISkin_RendererSettingConfigSetter") {
    type.Field("settings", &Korvane::UISkin_RendererSettingConfigSetter::settings);
}

namespace {
// The lambda runs during static initialisation for its side effects; the bool exists just to have
// something to initialise, hence maybe_unused.
[[maybe_unused]] const bool kSkinAssets = [] {
    engine::ValueConverters::RegisterRecord<Korvane::TextSetting_ExtraSetting>();
    engine::ValueConverters::RegisterRecord<Korvane::TextSetting>();
    engine::ValueConverters::RegisterRecord<Korvane::RendererSetting>();
    Korvane::RecordAsset::Register<Korvane::UISkin_TMP_MaterialAssetConfigSetter>();
    Korvane::RecordAsset::Register<Korvane::UISkin_TextSettingConfigSetter>();
    Korvane::RecordAsset::Register<Korvane::UISkin_TextureAssetConfigSetter>();
    Korvane::RecordAsset::Register<Korvane::UISkin_RendererSettingConfigSetter>();
    return true;
}();
}  // namespace
