#pragma once

#include "engine/object/Behaviour.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/services/bundles/OptionalBundleService.h"
#include "slot/framework/services/skin/UISkinService.h"

#include <memory>
#include <string>

namespace Korvane {

namespace Slot {

// Dresses the game's common interface in the skin the host names: loads the skin's bundle from
// the common skin folder and hands its four settings assets to the skin service. It never
// completes; states list it as lazy.
class UISkinSetterCmd : public ICommand {
public:
    static constexpr const char* SKIN_BUNDLE_NAME = "uiskin_slot_{0}_optional";
    static constexpr const char* TMP_MATERIAL_CONFIG_PATH =
        "Assets/CommonAssets/OptionalAssets/{0}/ScriptableObjects/UISkin_TMP_MaterialAssetConfigSetter.asset";
    static constexpr const char* TEXT_SETTING_PATH =
        "Assets/CommonAssets/OptionalAssets/{0}/ScriptableObjects/UISkin_TextSettingConfigSetter.asset";
    static constexpr const char* TEXTURE_SETTING_PATH =
        "Assets/CommonAssets/OptionalAssets/{0}/ScriptableObjects/UISkin_TextureAssetConfigSetter.asset";
    static constexpr const char* RENDERER_SETTING_PATH =
        "Assets/CommonAssets/OptionalAssets/{0}/ScriptableObjects/UISkin_RendererSettingConfigSetter.asset";

    std::shared_ptr<SlotAgentProxy> agentProxy;                    // injected
    std::shared_ptr<OptionalBundleService> optionalBundleService;  // injected
    std::shared_ptr<UISkinService> uiSkinService;                  // injected
    bool debugMode = false;
    std::string skinType;  // used only in debug mode

    void Execute(engine::Behaviour* host) override;
    void SetTMPMaterialConfig(const std::string& skinType);
    void SetTextSettingConfig(const std::string& skinType);
    void SetTextureConfig(const std::string& skinType);
    void SetRendererSetting(const std::string& skinType);

private:
    static std::string Fill(const char* format, const std::string& skinType);
};

}  // namespace Slot
}  // namespace Korvane
