#pragma once

#include "engine/render/Font.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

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

}  // namespace Korvane
