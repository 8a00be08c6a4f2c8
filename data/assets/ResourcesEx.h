#pragma once

#include "data/assets/AssetRefs.h"
#include "data/assets/IAssetCollection.h"

#include <memory>
#include <optional>
#include <string>

// The collection of one built-in resource path. It starts done; each missing object starts one
// load of the path. Built-in resources are text assets here.
class ResourcesEx : public IAssetCollection, public std::enable_shared_from_this<ResourcesEx> {
public:
    explicit ResourcesEx(std::string path) : url_(std::move(path)) {}

    // The text of the built-in text resource at the path; empty when there is none.
    static std::string LoadResourceTextfile(const std::string& path);

    std::shared_ptr<engine::IEnumerator> LoadAllAssetsAsync() override { return shared_from_this(); }
    using IAssetCollection::GetAssetAsync;
    std::shared_ptr<AssetRequest> GetAssetAsync(std::type_index type, const std::string& name) override;
    AssetsFrom From() const override { return AssetsFrom::Resources; }
    std::shared_ptr<void> GetAsset(std::type_index type, const std::string& name) const override {
        return _assets.Find(type, name, false);
    }
    std::vector<std::shared_ptr<void>> GetAliveAssets() const override { return _assets.Alive(); }

    std::string url() const override { return url_; }
    std::optional<std::string> error() const override { return error_; }
    bool isDone() const override { return isDone_; }
    float progress() const override { return progress_; }
    int32_t version() const override { return 0; }

    bool MoveNext() override;
    const engine::YieldInstruction& Current() const override;
    void Dispose() override;

private:
    std::string url_;
    AssetRefs _assets;
    std::shared_ptr<void> held_;  // the loaded object, kept while the collection lives
    bool _req = false;            // a load is running
    std::optional<std::string> error_;
    bool isDone_ = true;
    float progress_ = 1;
};
