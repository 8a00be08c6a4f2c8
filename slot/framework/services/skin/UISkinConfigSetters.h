#pragma once

#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "slot/framework/services/skin/UISkinSettings.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {

// The four settings assets of a skin bundle. Each builds its lookup from its list in
// UpdateSetting; the skin service works on its own copies.

// Skin looks for text materials, derived per (material, font) pair on first use and shared.
class UISkin_TMP_MaterialAssetConfigSetter {
public:
    std::vector<std::shared_ptr<engine::Material>> skinMaterials;
    std::map<std::string, std::shared_ptr<engine::Material>> materialDictionary;

    void UpdateSetting() { materialDictionary.clear(); }
    // The skin's version of `orginalMat` (" (Instance)" copies match their base name) for the
    // font `asset`, or false when the skin has no material of that name.
    bool GetMaterial(const std::shared_ptr<engine::Font>& asset, const std::shared_ptr<engine::Material>& orginalMat,
                     std::shared_ptr<engine::Material>& mat);

private:
    // Stands for the font's instance id: the fonts seen, in order, kept alive so ids stay apart.
    int32_t FontId(const std::shared_ptr<engine::Font>& font);
    std::vector<std::shared_ptr<engine::Font>> fonts_;
};

class UISkin_TextSettingConfigSetter {
public:
    std::vector<TextSetting> settings;
    std::map<std::string, TextSetting> textSettingDictionary;

    void UpdateSetting();
    std::optional<TextSetting> GetTextSetting(const std::string& key) const;
};

class UISkin_TextureAssetConfigSetter {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::map<std::string, std::shared_ptr<engine::Sprite>> spriteDictionary;

    void UpdateSetting();
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& textureName) const;
};

class UISkin_RendererSettingConfigSetter {
public:
    std::vector<RendererSetting> settings;
    std::map<std::string, RendererSetting> rendererSettingDictionary;

    void UpdateSetting();
    std::optional<RendererSetting> GetRendererSetting(const std::string& key) const;
};

}  // namespace Korvane
