#pragma once

#include "data/bundles/AssetBundleCacheData.h"
#include "data/bundles/AssetBundleDate.h"
#include "data/bundles/AssetBundleRequestBase.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

#include <map>
#include <memory>
#include <string>

// Fetches bundles by address through the version-hash bundle cache, one cache entry per address
// for the life of the app, with smoothed progress, a mask and the caller's callbacks. Two loads of
// one address never download twice: the second waits for the first and shares its outcome.
class AssetBundleManagerV2 : public engine::Behaviour {
public:
    std::map<std::string, std::shared_ptr<::AssetBundleCacheData>> AssetBundleCacheData;
    std::map<std::string, AssetBundleDate> AssetBundleDatas;

    void InitializeManager() {}
    engine::Coroutine LoadAssetBundle(std::shared_ptr<AssetBundleRequestBase> request);
    // The version-table hash, all zero when the name has no entry.
    engine::Hash128 GetHash(const std::string& relativePath) const;
    uint32_t GetCrc(const std::string& relativePath) const;

    // Null (logged) for an address not loaded, or one still downloading: a getter never waits.
    template <class T>
    std::shared_ptr<T> GetAsset(const AssetBundleRequestBase& request) {
        return GetAssetByName<T>(request, request.AssetsName);
    }
    template <class T>
    std::shared_ptr<T> GetAssetByName(const AssetBundleRequestBase& request, const std::string& name) {
        std::shared_ptr<engine::AssetBundle> bundle = LoadedBundle(request.AbsolutePath);
        return bundle ? bundle->LoadAsset<T>(name) : nullptr;
    }
    void UnLoadAssets(const std::string& absolutePath);

    virtual void DownloadFail(const AssetBundleRequestBase& request);
    virtual void ShowMask(bool show);

    AssetBundleManagerV2() = default;
    AssetBundleManagerV2(const AssetBundleManagerV2& other) : Behaviour(other) {}

private:
    engine::Coroutine Download(std::shared_ptr<AssetBundleRequestBase> request,
                               std::shared_ptr<class AssetBundleCacheData> entry, engine::Hash128 hash,
                               bool isBundleCache);
    void Fail(AssetBundleRequestBase& request, const std::shared_ptr<class AssetBundleCacheData>& entry);
    std::shared_ptr<engine::AssetBundle> LoadedBundle(const std::string& absolutePath) const;
};

template <class T>
std::shared_ptr<T> AssetBundleRequestBase::GetAsset() {
    return Manager()->GetAsset<T>(*this);
}
template <class T>
std::shared_ptr<T> AssetBundleRequestBase::GetAssetByName(const std::string& name) {
    return Manager()->GetAssetByName<T>(*this, name);
}
