/*
 * Indexes a skin asset's sprites by their own names so that a replacement can be found by name.
 * UpdateSetting must run before GetSprite can return anything.
 */
#include "slot/framework/services/skin/UISkin_TextureAssetConfigSetter.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/bundles/RecordAsset.h"
#include "slot/framework/services/skin/UISkinSettings.h"

namespace Korvane {

void UISkin_TextureAssetConfigSetter::UpdateSetting() {
    // A null sprite yields an empty name, which KeyedEntries skips, so gaps in the list are
    // harmless and the map holds no null sprites.
    spriteDictionary = KeyedEntries(sprites, [](const auto& sprite) { return sprite ? sprite->name : std::string(); });
}

// Returns null for an unknown name.
std::shared_ptr<engine::Sprite> UISkin_TextureAssetConfigSetter::GetSprite(const std::string& textureName) const {
    auto it = spriteDictionary.find(textureName);
    return it == spriteDictionary.end() ? nullptr : it->second;
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::UISkin_TextureAssetConfigSetter, "Korvane.UISkin_TextureAssetConfigSetter") {
    type.Field("sprites", &Korvane::UISkin_TextureAssetConfigSetter::sprites);
}

namespace {
[[maybe_unused]] const bool kTextureAssetRecord = [] {
    Korvane::RecordAsset::Register<Korvane::UISkin_TextureAssetConfigSetter>();
    return true;
}();
}  // namespace
