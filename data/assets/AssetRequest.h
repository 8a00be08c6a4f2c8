#pragma once

#include "data/assets/IDownload.h"
#include "engine/loop/Coroutine.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

class IAssetCollection;

// One object asked of a collection: done at once when it was loaded, else after the collection
// has loaded its objects again; a missing object ends with an error text.
class AssetRequest : public IDownload, public engine::IEnumerator {
public:
    // Finished: the object was found.
    AssetRequest(std::string url, std::string name, int32_t version, std::type_index type, std::shared_ptr<void> asset);
    // Waiting on the collection.
    AssetRequest(std::string name, std::type_index type, std::shared_ptr<IAssetCollection> collection);

    bool hasAsset() const { return static_cast<bool>(asset_); }
    const std::string& name() const { return name_; }
    template <class T>
    std::shared_ptr<T> asset() const {
        return type_ == typeid(T) ? std::static_pointer_cast<T>(asset_) : nullptr;
    }

    std::string url() const override { return url_; }
    std::optional<std::string> error() const override { return error_; }
    bool isDone() const override { return isDone_; }
    float progress() const override { return progress_; }
    int32_t version() const override { return version_; }

    bool MoveNext() override;
    const engine::YieldInstruction& Current() const override;
    void Dispose();

private:
    std::string MissingText() const;

    std::string url_;
    std::string name_;
    int32_t version_ = 0;
    std::type_index type_;
    std::shared_ptr<void> asset_;
    std::shared_ptr<IAssetCollection> _req;
    std::optional<std::string> error_;
    bool isDone_ = false;
    float progress_ = 0;
};
