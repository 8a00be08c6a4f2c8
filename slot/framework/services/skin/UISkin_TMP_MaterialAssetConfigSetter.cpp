/*
 * Derives skinned text materials and caches them, so labels with the same base material name and
 * font share one instance. GetMaterial strips the instance suffix, builds a key from the name and
 * the font's number, and only on a cache miss searches skinMaterials and makes a copy.
 * UpdateSetting empties the cache but keeps the font numbers.
 */
#include "slot/framework/services/skin/UISkin_TMP_MaterialAssetConfigSetter.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "slot/framework/services/bundles/RecordAsset.h"
#include "slot/framework/services/render/TMP_MaterialCopyHandler.h"

#include <algorithm>
#include <string_view>

namespace Korvane {

namespace {
constexpr std::string_view kInstanceSuffix = " (Instance)";
}  // namespace

// Numbers fonts from 1 in the order they are first seen, so the third distinct font gets 3 on
// every later call. Entries must not be removed or reordered, as cached keys contain these
// numbers. A null font gets a number like any other.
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
    // For example, "Gold (Instance)" with the second font seen gives "Gold2".
    const std::string key = name + std::to_string(FontId(asset));
    if (auto cached = materialDictionary.find(key); cached != materialDictionary.end()) {
        mat = cached->second;
        return true;
    }
    auto skin = std::find_if(skinMaterials.begin(), skinMaterials.end(),
                             [&name](const auto& m) { return m && m->name == name; });
    if (skin == skinMaterials.end()) return false;

    // Works on a copy, so neither the label's material nor the skin's is changed by the properties
    // written next.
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

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_TMP_MaterialAssetConfigSetter, "Korvane.UISkin_TMP_MaterialAssetConfigSetter") {
    type.Field("skinMaterials", &Korvane::UISkin_TMP_MaterialAssetConfigSetter::skinMaterials);
}

namespace {
[[maybe_unused]] const bool kAsset = [] {
    Korvane::RecordAsset::Register<Korvane::UISkin_TMP_MaterialAssetConfigSetter>();
    return true;
}();
}  // namespace
