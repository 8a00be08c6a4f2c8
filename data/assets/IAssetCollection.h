#pragma once

#include "data/assets/AssetRequest.h"
#include "data/assets/AssetsFrom.h"
#include "data/assets/IDownload.h"
#include "engine/loop/Coroutine.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

// A collection of loaded objects (one bundle, or one built-in resource path), held only through
// non-owning references; callers wait on it, or on the requests it hands out, step by step.
class IAssetCollection : public IDownload, public engine::IEnumerator {
public:
    // The collection itself, to wait on until every object is loaded.
    virtual std::shared_ptr<engine::IEnumerator> LoadAllAssetsAsync() = 0;
    template <class T>
    std::shared_ptr<AssetRequest> GetAssetAsync(const std::string& name) {
        return GetAssetAsync(typeid(T), name);
    }
    virtual std::shared_ptr<AssetRequest> GetAssetAsync(std::type_index type, const std::string& name) = 0;

    virtual AssetsFrom From() const = 0;
    // The first live object of the type with that name; null when none.
    virtual std::shared_ptr<void> GetAsset(std::type_index type, const std::string& name) const = 0;
    template <class T>
    std::shared_ptr<T> GetAsset(const std::string& name) const {
        return std::static_pointer_cast<T>(GetAsset(typeid(T), name));
    }
    // Whether GetAsset finds the object; `asset` holds it then.
    template <class T>
    bool TryGetAsset(const std::string& name, std::shared_ptr<T>& asset) const {
        asset = GetAsset<T>(name);
        return static_cast<bool>(asset);
    }
    virtual std::vector<std::shared_ptr<void>> GetAliveAssets() const = 0;
    virtual void Dispose() = 0;
};
