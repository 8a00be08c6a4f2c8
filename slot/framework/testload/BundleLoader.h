#pragma once

#include "engine/object/Behaviour.h"

#include <memory>
#include <string>

namespace engine {
class AssetBundle;
}

namespace Korvane::Slot::Test {

// A developer component that opens a slot game's scene straight from bundle files in the app's
// asset folder, without the lobby: the language variant bundle, then the scene bundle, then the
// scene by name. Either file may be scrambled with the bundle scrambler.
class BundleLoader : public engine::Behaviour {
public:
    std::string bundleName = "scene-slot";
    std::string sceneName = "SlotScene";
    std::string variantBundleName = "lang";
    std::string variant = "eng";
    std::shared_ptr<engine::AssetBundle> variantBundle;
    bool decryptBundle = false;
    bool autoLoad = true;

    static constexpr const char* kLoadVariantButton = "Load Variant Bundle";
    static constexpr const char* kLoadSceneButton = "Load Scene";

    BundleLoader() = default;
    BundleLoader(const BundleLoader& other);

    // The folder the bundles are read from; by default the app's packaged bundles.
    static std::string AssetFolder();
    static void SetAssetFolder(std::string folder);

    void LoadVariant();
    void LoadScene();

protected:
    // With autoLoad both bundles load, the scene opens and this object goes.
    void Awake() override;
    // The two debug buttons, while the component lives.
    void OnGUI() override;
    void OnDestroy() override;

private:
    // The bundle of the file at `path`, unscrambled first when asked; null (logged) when it cannot
    // be read or is no bundle.
    std::shared_ptr<engine::AssetBundle> Load(const std::string& path) const;
    void OnInjectSettingReady();

    bool waitingForSettings_ = false;
};

}  // namespace Korvane::Slot::Test
