#pragma once

#include "data/BundleDataRequest.h"
#include "engine/assets/AssetBundle.h"
#include "engine/loop/Coroutine.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// Versioned objects for requests: the data-storage cache first, then asset bundles.
class DatasManager {
public:
    // Where bundles come from (the download manager sets it); null when the bundle cannot be had.
    using BundleSource = std::function<std::shared_ptr<engine::AssetBundle>(const std::string& key, int32_t ver)>;
    static inline BundleSource bundleSource;

    // The object the cache holds under key and version; empty when none. No side effect.
    static engine::Any GetFromDataStorage(const std::string& key, int32_t ver);
    // Keeps the object unless the storage type is Not.
    static void AddToDataStorage(const std::string& key, engine::Any data, int32_t ver, StorageType type);
    static void ClearDataStorage();

    // A step routine that fills the request from the cache when it holds every object, else from
    // the bundle, and then calls the matching callback (either may be empty). A bundle that cannot
    // be had leaves the request empty (logged) and calls neither.
    static engine::Coroutine Load(std::shared_ptr<BundleDataRequest> request, std::function<void()> completeByLoadCache,
                                  std::function<void()> completeByLoadBundle);

    // Lets the audio layer play clips from the cache and from bundles.
    static void BindAudio();
};
