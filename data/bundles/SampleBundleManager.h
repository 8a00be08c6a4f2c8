#pragma once

#include "data/bundles/AssetBundleDate.h"
#include "data/bundles/BundleDownload.h"
#include "engine/loop/Coroutine.h"

#include <map>
#include <memory>
#include <string>
#include <typeindex>

// A bundle loader with a settable source (a folder or a base address): its initialisation reads the
// source's manifest "config.json" for version hashes; assets and scenes load asynchronously by
// bundle and asset name, each bundle fetched once.
class SampleBundleManager {
public:
    // A running load; step it until it ends.
    class LoadOperation : public engine::IEnumerator {
    public:
        bool MoveNext() override;
        const engine::YieldInstruction& Current() const override;
        bool isDone() const { return done_; }
        // The asset of an asset load; null when the bundle or the asset is missing.
        std::shared_ptr<void> asset() const { return asset_; }
        const std::string& error() const { return error_; }

    private:
        friend class SampleBundleManager;
        std::shared_ptr<BundleDownload> download_;
        std::string assetName_;
        std::type_index type_ = typeid(void);
        bool isScene_ = false;
        bool additive_ = false;
        std::shared_ptr<void> asset_;
        std::string error_;
        bool done_ = false;
    };

    static void SetSourceAssetBundleDirectory(const std::string& directory);
    static void SetSourceAssetBundleURL(const std::string& url);
    static const std::string& BaseDownloadingURL() { return _baseDownloadingURL; }
    static engine::Coroutine Initialize();
    static std::shared_ptr<LoadOperation> LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                                         std::type_index type);
    static std::shared_ptr<LoadOperation> LoadLevelAsync(const std::string& bundleName, const std::string& levelName,
                                                         bool isAdditive);
    static void Reset();

private:
    static std::shared_ptr<BundleDownload> Fetch(const std::string& bundleName);

    static inline std::string _baseDownloadingURL;
    static inline std::map<std::string, AssetBundleDate> _manifest;
    static inline std::map<std::string, std::shared_ptr<BundleDownload>> _bundles;
};
