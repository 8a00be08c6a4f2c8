/*
 * Loads the bundle of the skin the agent data names and passes its four settings assets to the
 * skin service. Execute checks its services and the skin type, sets the bundle paths, loads the
 * bundle, then runs the four setters and broadcasts last. An empty type or "none" ends it early,
 * with no broadcast and the service's earlier skin untouched.
 */
#include "slot/framework/services/skin/UISkinSetterCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/services/skin/UISkinEvent.h"

namespace Korvane::Slot {

// The format must contain {0}: without it find gives npos and replace throws. Just the first one
// is filled, so "gold" turns the bundle name into "uiskin_slot_gold_optional".
std::string UISkinSetterCmd::Fill(const char* format, const std::string& skinType) {
    std::string text(format);
    text.replace(text.find("{0}"), 3, skinType);
    return text;
}

void UISkinSetterCmd::Execute(engine::Behaviour*) {
    if (!agentProxy || !optionalBundleService || !uiSkinService) {
        if (logger) logger->LogError("[UISkinSetterCmd] The scene binds no agent, optional bundle or skin service");
        return;
    }
    ::LobbyToGameData& data = agentProxy->LobbyToGameData();
    // Writes the override into the agent's own data, so later readers of skinType see it too.
    if (debugMode) data.skinType = skinType;
    const std::string type = data.skinType;
    if (type.empty() || type == "none") return;
    // The skin type names a bundle file and a folder inside it.
    if (!OptionalBundleService::IsPlainName(type)) {
        if (logger) logger->LogWarning("[UISkinSetterCmd] Skin type is not a plain name: \"" + type + "\"");
        return;
    }
    // The load call is given no folder, so both paths are set first.
    optionalBundleService->gameBundlePath = data.gameBundlePath;
    optionalBundleService->commonSkinBundlepath = data.commonSkinBundlePath;
    optionalBundleService->LoadOptionalBundle(Fill(SKIN_BUNDLE_NAME, type), true);
    SetTMPMaterialConfig(type);
    SetTextSettingConfig(type);
    SetTextureConfig(type);
    SetRendererSetting(type);
    // Comes last because texture updaters read the new sprites from the service in response.
    if (listener) listener->Broadcast(UISkinEvent::ON_SKIN_SETUP);
}

// Like the three setters after it, it uses both services unchecked, so they must be bound and the
// bundle loaded before a call.
void UISkinSetterCmd::SetTMPMaterialConfig(const std::string& type) {
    uiSkinService->SetTMPAssetConfig(
        optionalBundleService->LoadAsset<UISkin_TMP_MaterialAssetConfigSetter>(Fill(TMP_MATERIAL_CONFIG_PATH, type)));
}

void UISkinSetterCmd::SetTextSettingConfig(const std::string& type) {
    uiSkinService->SetTextSettingConfig(
        optionalBundleService->LoadAsset<UISkin_TextSettingConfigSetter>(Fill(TEXT_SETTING_PATH, type)));
}

void UISkinSetterCmd::SetTextureConfig(const std::string& type) {
    uiSkinService->SetTextureSettingConfig(
        optionalBundleService->LoadAsset<UISkin_TextureAssetConfigSetter>(Fill(TEXTURE_SETTING_PATH, type)));
}

void UISkinSetterCmd::SetRendererSetting(const std::string& type) {
    uiSkinService->SetRendererSettingConfig(
        optionalBundleService->LoadAsset<UISkin_RendererSettingConfigSetter>(Fill(RENDERER_SETTING_PATH, type)));
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::UISkinService, "Korvane.UISkinService") { type.Base<Korvane::IProxy>(); }
ENGINE_TYPE(Korvane::Slot::UISkinSetterCmd, "Korvane.Slot.UISkinSetterCmd") {
    using Korvane::Slot::UISkinSetterCmd;
    type.Base<Korvane::ICommand>()
        .Field("agentProxy", &UISkinSetterCmd::agentProxy, {{"inject"}})
        .Field("optionalBundleService", &UISkinSetterCmd::optionalBundleService, {{"inject"}})
        .Field("uiSkinService", &UISkinSetterCmd::uiSkinService, {{"inject"}})
        .Field("debugMode", &UISkinSetterCmd::debugMode)
        .Field("skinType", &UISkinSetterCmd::skinType);
}
