/*
 * Holds the current skin and answers lookups by id, name or material. Each setter call passes
 * through Keep, which copies the asset and prepares its lookup; each getter forwards to the
 * matching copy, or gives an empty result while there is none. Callers therefore need no check for
 * whether a skin has been loaded.
 */
#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/services/skin/UISkin_RendererSettingConfigSetter.h"
#include "slot/framework/services/skin/UISkin_TMP_MaterialAssetConfigSetter.h"
#include "slot/framework/services/skin/UISkin_TextSettingConfigSetter.h"
#include "slot/framework/services/skin/UISkin_TextureAssetConfigSetter.h"

#include <memory>
#include <optional>
#include <string>

namespace Korvane {

// The skin a game's common interface wears: its own copies of a skin bundle's four settings
// assets, kept until new ones come (a later game without a skin still finds them).
template <class T>
class UISkinServiceBase : public IProxy {
public:
    // Null until the first asset of its kind arrives; the getters test for that.
    std::shared_ptr<UISkin_TMP_MaterialAssetConfigSetter> runtimeTMP_AssetConfigSetter;
    std::shared_ptr<UISkin_TextSettingConfigSetter> runtimeText_SettingConfigSetter;
    std::shared_ptr<UISkin_TextureAssetConfigSetter> runtimeTexture_ConfigSetter;
    std::shared_ptr<UISkin_RendererSettingConfigSetter> runtimeRenderer_ConfigSetter;

    // A missing asset is logged and the previous copy stays.
    void SetTMPAssetConfig(const std::shared_ptr<UISkin_TMP_MaterialAssetConfigSetter>& setter) {
        Keep(runtimeTMP_AssetConfigSetter, setter, "UISkin_TMP_MaterialAssetConfigSetter");
    }
    void SetTextSettingConfig(const std::shared_ptr<UISkin_TextSettingConfigSetter>& setter) {
        Keep(runtimeText_SettingConfigSetter, setter, "UISkin_TextSettingConfigSetter");
    }
    void SetTextureSettingConfig(const std::shared_ptr<UISkin_TextureAssetConfigSetter>& setter) {
        Keep(runtimeTexture_ConfigSetter, setter, "UISkin_TextureAssetConfigSetter");
    }
    void SetRendererSettingConfig(const std::shared_ptr<UISkin_RendererSettingConfigSetter>& setter) {
        Keep(runtimeRenderer_ConfigSetter, setter, "UISkin_RendererSettingConfigSetter");
    }

    std::optional<TextSetting> GetTextSetting(const std::string& id) const {
        return runtimeText_SettingConfigSetter ? runtimeText_SettingConfigSetter->GetTextSetting(id) : std::nullopt;
    }
    std::optional<RendererSetting> GetRendererSetting(const std::string& name) const {
        return runtimeRenderer_ConfigSetter ? runtimeRenderer_ConfigSetter->GetRendererSetting(name) : std::nullopt;
    }
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name) const {
        return runtimeTexture_ConfigSetter ? runtimeTexture_ConfigSetter->GetSprite(name) : nullptr;
    }
    // Not const like the other getters, because a first request adds the derived material to the
    // cache.
    bool GetTMPMaterial(const std::shared_ptr<engine::Font>& asset, const std::shared_ptr<engine::Material>& orginalMat,
                        std::shared_ptr<engine::Material>& resultMat) {
        // Cleared here as well, since without a setter GetMaterial is not reached to do it.
        resultMat = nullptr;
        return runtimeTMP_AssetConfigSetter && runtimeTMP_AssetConfigSetter->GetMaterial(asset, orginalMat, resultMat);
    }

private:
    // A fresh copy, so the loaded asset itself never changes.
    template <class S>
    void Keep(std::shared_ptr<S>& copy, const std::shared_ptr<S>& setter, const char* what) {
        if (!setter) {
            if (logger) logger->LogWarning(std::string("[UISkinService] ") + what + " is null");
            return;
        }
        // The copy has its own lists and dictionary but shares the sprites and materials they
        // point to. UpdateSetting must follow, as the getters read the dictionary it builds; for
        // materials it means starting with an empty cache.
        copy = std::make_shared<S>(*setter);
        copy->UpdateSetting();
    }
};

// Adds nothing to the base; it gives the template one concrete type to inject and register.
class UISkinService : public UISkinServiceBase<UISkinService> {};

}  // namespace Korvane
