#pragma once

#include "data/bundles/AssetBundleManagerV2.h"

// The bundle manager of the bingo game help pages: its own version table from the manifest and
// its own cache; no mask.
class GameAssetbundleManager : public AssetBundleManagerV2 {
public:
    static GameAssetbundleManager* Instance();

    // Reads the manifest once; later calls end at once.
    engine::Coroutine Initialize();
    engine::Coroutine LoadSetting();
    engine::Coroutine LoadAssets(std::shared_ptr<AssetBundleRequestBase> request);
    bool ContainsKey(const AssetBundleRequestBase& request) const {
        return AssetBundleCacheData.contains(request.AbsolutePath);
    }
    void DownloadFail(const AssetBundleRequestBase& request) override;

    bool IsLoaded() const { return isLoaded_; }

    GameAssetbundleManager() = default;
    GameAssetbundleManager(const GameAssetbundleManager& other) : AssetBundleManagerV2(other) {}

private:
    bool isLoaded_ = false;
    bool _isInited = false;
};
