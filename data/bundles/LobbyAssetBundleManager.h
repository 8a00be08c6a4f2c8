#pragma once

#include "data/bundles/AssetBundleManagerV2.h"
#include "net/json/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The lobby's bundle manager: reads the bundle manifest "config.json" into the version table at
// start-up; a failed bundle ends the login with the forced-logout dialog.
class LobbyAssetBundleManager : public AssetBundleManagerV2 {
public:
    // Lobby-shell services: the forced-logout dialog, the resource-loading mask, a string-table text.
    static inline std::function<void(const std::string& message)> forceLogout;
    static inline std::function<void(bool show)> setResourceLoadingMask;
    static inline std::function<std::string(int32_t id)> getString;
    // Points getString at the string book in the current language.
    static void BindStrings();

    static LobbyAssetBundleManager* Instance();

    engine::Coroutine Initialize(std::function<void()> onFail);
    engine::Coroutine LoadSetting(std::function<void()> onFail);
    // The manifest below the storage path, with a cache-busting query of its own (the loader adds
    // a second "?v=": the storage server has always been asked that way).
    static std::string ConfigPath();
    // Fills the version table; false (and nothing added) for a body that is not a manifest.
    static bool ReadManifest(const Json& manifest, std::map<std::string, AssetBundleDate>& table);
    static bool ReadManifest(const std::string& text, std::map<std::string, AssetBundleDate>& table);

    void DownloadFail(const AssetBundleRequestBase& request) override;
    void ShowMask(bool show) override;

    bool IsLoaded() const { return isLoaded_; }
    void SetIsLoaded(bool value) { isLoaded_ = value; }

    LobbyAssetBundleManager() = default;
    LobbyAssetBundleManager(const LobbyAssetBundleManager& other) : AssetBundleManagerV2(other) {}

private:
    bool isLoaded_ = false;
};

// A storage file through the download layer, read as JSON by the download result reader (the
// absent node for an empty body or "null"); none when the load failed or the body is not JSON.
engine::Coroutine LoadStorageJson(std::string fileName, std::shared_ptr<std::optional<Json>> json);
