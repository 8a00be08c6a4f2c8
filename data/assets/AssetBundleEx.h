#pragma once

#include "data/assets/AssetRefs.h"
#include "data/assets/IAssetCollection.h"
#include "data/assets/IWWW.h"

#include <memory>
#include <optional>
#include <string>

// The collection of one asset bundle address and version, downloaded through the bundle cache by
// the download manager; loads all its objects again whenever an object is asked for that it lacks.
class AssetBundleEx : public IAssetCollection, public std::enable_shared_from_this<AssetBundleEx> {
public:
    AssetBundleEx(std::string url, int32_t version);
    ~AssetBundleEx() override;

    std::shared_ptr<engine::IEnumerator> LoadAllAssetsAsync() override;
    using IAssetCollection::GetAssetAsync;
    std::shared_ptr<AssetRequest> GetAssetAsync(std::type_index type, const std::string& name) override;
    AssetsFrom From() const override { return AssetsFrom::AssetBundle; }
    std::shared_ptr<void> GetAsset(std::type_index type, const std::string& name) const override;
    std::vector<std::shared_ptr<void>> GetAliveAssets() const override { return _assets.Alive(); }

    std::string url() const override { return url_; }
    std::optional<std::string> error() const override { return error_; }
    bool isDone() const override { return isDone_; }
    float progress() const override { return progress_; }
    int32_t version() const override { return version_; }

    bool MoveNext() override;
    const engine::YieldInstruction& Current() const override;
    void Dispose() override;

private:
    void LoadAll();

    std::string url_;
    int32_t version_;
    std::shared_ptr<IWWW> _www;
    std::shared_ptr<engine::AssetBundle> _ab;
    AssetRefs _assets;
    bool _loadAssets = false;
    std::optional<std::string> error_;
    bool isDone_ = false;
    float progress_ = 0;
};
