#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class AssetBundleManagerV2;

// One bundle load: where the bundle is, which asset the caller wants, and the callbacks.
class AssetBundleRequestBase {
public:
    AssetBundleRequestBase(const std::string& remotePath, std::string relativePath, std::string assetsName)
        : AssetsName(std::move(assetsName)),
          AbsolutePath(remotePath + relativePath),
          RelativePath(std::move(relativePath)) {}
    virtual ~AssetBundleRequestBase() = default;

    std::string AssetsName;
    // The cache key: the root followed directly by the relative path.
    std::string AbsolutePath;
    // The key into the version table.
    std::string RelativePath;
    std::function<void()> LoadComplete;
    std::function<void()> LoadFail;
    // Progress 0 to 99 and whole seconds since the download began.
    std::function<void(int32_t, int32_t)> OnProgress;
    bool ForceLoad = false;
    bool IsShowMask = true;
    bool IsBrokenPointDownload = false;
    // False: the bundle is only brought into the bundle cache.
    bool IsLoadBundle = true;

    // The manager that serves this kind; the base has none.
    virtual AssetBundleManagerV2* Manager() const;

    void UnloadAssetBundle();
    template <class T>
    std::shared_ptr<T> GetAsset();
    template <class T>
    std::shared_ptr<T> GetAssetByName(const std::string& name);
};
