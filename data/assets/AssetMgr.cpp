/*
 * Caches collections so that callers asking for the same bundle and version, or the same resource
 * path, share one download and one object list. LoadSettings fetches the version table that the
 * one-argument LoadAssetBundle reads, so it should finish first.
 */
#include "data/assets/AssetMgr.h"

#include "data/assets/AssetBundleEx.h"
#include "data/assets/AssetBundleVersion.h"
#include "data/assets/ResourcesEx.h"

std::shared_ptr<IAssetCollection> AssetMgr::LoadAssetBundle(const std::string& path) {
    return LoadAssetBundle(path, AssetBundleVersion::GetVersion(path));
}

std::shared_ptr<IAssetCollection> AssetMgr::LoadAssetBundle(const std::string& path, int32_t version) {
    // The lookup inserts a null entry for a new key, filled through the reference below. Path
    // "ui/icons" with version 3 has the key "ui/icons?v=3"; version -1 is a separate entry.
    std::shared_ptr<IAssetCollection>& collection = _bundleCaches[path + "?v=" + std::to_string(version)];
    if (!collection) collection = std::make_shared<AssetBundleEx>(path, version);
    return collection;
}

std::shared_ptr<IAssetCollection> AssetMgr::LoadResources(const std::string& path) {
    std::shared_ptr<IAssetCollection>& collection = _resourcesCaches[path];
    if (!collection) collection = std::make_shared<ResourcesEx>(path);
    return collection;
}

engine::Coroutine AssetMgr::LoadSettings() { co_yield AssetBundleVersion::Init(); }

void AssetMgr::Init() {
    // Callers may still hold a collection, so it is disposed explicitly, not just dropped from the
    // map.
    for (auto& [key, collection] : _bundleCaches) collection->Dispose();
    _bundleCaches.clear();
    for (auto& [key, collection] : _resourcesCaches) collection->Dispose();
    _resourcesCaches.clear();
    AssetBundleVersion::Reset();
}

std::vector<std::shared_ptr<void>> AssetMgr::GetAliveAssets() {
    std::vector<std::shared_ptr<void>> alive;
    for (const auto* caches : {&_bundleCaches, &_resourcesCaches}) {
        for (const auto& [key, collection] : *caches) {
            for (auto& asset : collection->GetAliveAssets()) alive.push_back(std::move(asset));
        }
    }
    return alive;
}

bool AssetMgr::IsLoaded() { return AssetBundleVersion::IsLoaded(); }
