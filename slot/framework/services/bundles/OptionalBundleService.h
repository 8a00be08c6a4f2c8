#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "slot/framework/bases/IProxy.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Korvane {

// Bundles a game loads on demand from a folder on the device (the UI skin): read whole,
// descrambled, opened, and their assets served by asset path until ClearBundle, which the
// service also runs when the game's container lets it go.
class OptionalBundleService : public IProxy {
public:
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> dataDic;  // lower-case asset path -> bundle
    std::vector<std::string> loadedBundleName;
    std::vector<std::shared_ptr<engine::AssetBundle>> bundles;
    std::string gameBundlePath;
    std::string commonSkinBundlepath;

    OptionalBundleService() = default;
    OptionalBundleService(const OptionalBundleService&) = delete;
    OptionalBundleService& operator=(const OptionalBundleService&) = delete;
    ~OptionalBundleService() override;

    // From the common skin folder, else the game's own. A name that is not a plain file name
    // (a path separator, "." or "..") is refused, so nothing outside the folder is read.
    void LoadOptionalBundle(const std::string& bundleName, bool isCommon);
    // `path` in any letter case, with back or forward slashes. A component type is taken from the
    // prefab stored under the path (a T*, owned by that template); any other asset comes as a
    // shared_ptr<T>. Null when no open bundle holds it.
    template <class T>
    auto LoadAsset(std::string_view path) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            std::shared_ptr<engine::GameObject> prefab = LoadTyped<engine::GameObject>(path);
            return prefab ? prefab->GetComponent<T>() : static_cast<T*>(nullptr);
        } else {
            return LoadTyped<T>(path);
        }
    }
    void ClearBundle();
    // Whether the bundle file is in the chosen folder.
    bool FindAssetInEditorMode(const std::string& bundleName, bool isCommon);

    // A bundle or skin name that stays inside its folder: not empty, no '/', '\\' or NUL, not
    // "." or "..".
    static bool IsPlainName(std::string_view name);
    // Asset paths are kept lower-case with forward slashes.
    static std::string AssetKey(std::string_view path);

private:
    void LoadAssetBundle(const std::string& bundleName, bool isCommon);
    // The bundle file's path, or empty (logged) when it cannot be named.
    std::string BundleFilePath(const std::string& bundleName, bool isCommon);
    template <class T>
    std::shared_ptr<T> LoadTyped(std::string_view path) {
        auto it = dataDic.find(AssetKey(path));
        if (it == dataDic.end() || !it->second || !it->second->isLoaded()) return nullptr;
        return it->second->LoadAsset<T>(it->first);
    }
    void Warn(const std::string& text);
};

}  // namespace Korvane
