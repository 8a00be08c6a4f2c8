#pragma once

#include "data/assets/IAssetCollection.h"

#include <map>
#include <memory>
#include <string>

// Hands out one asset collection per bundle address and version, and one per built-in resource
// path; collections stay until Init.
class AssetMgr {
public:
    static std::shared_ptr<IAssetCollection> LoadAssetBundle(const std::string& path);
    static std::shared_ptr<IAssetCollection> LoadAssetBundle(const std::string& path, int32_t version);
    static std::shared_ptr<IAssetCollection> LoadResources(const std::string& path);
    static engine::Coroutine LoadSettings();
    static void Init();
    static std::vector<std::shared_ptr<void>> GetAliveAssets();
    static bool IsLoaded();

private:
    static inline std::map<std::string, std::shared_ptr<IAssetCollection>> _bundleCaches;
    static inline std::map<std::string, std::shared_ptr<IAssetCollection>> _resourcesCaches;
};
