#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/loop/Coroutine.h"
#include "engine/render/Texture2D.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DownloadHandler;
}

// A finished transfer as the data and asset managers read it; each accessor gives null or empty
// for content the transfer does not hold.
class DataTransfer {
public:
    virtual ~DataTransfer() = default;
    virtual std::shared_ptr<engine::AssetBundle> assetBundle() const { return nullptr; }
    virtual std::shared_ptr<engine::Texture2D> texture() const { return nullptr; }
    virtual std::string text() const { return {}; }
    virtual std::vector<uint8_t> bytes() const { return {}; }
    // The finished plain download behind it, for the download result readers; null for a
    // transfer that is none (a bundle from the cache).
    virtual const engine::DownloadHandler* download() const { return nullptr; }
};

// One file below the storage path that the data manager asks the download layer for; the layer
// leaves the finished transfer in Data, or null when the load failed.
struct DataLoadRequest {
    bool cacheOrDownload = false;  // through the versioned bundle cache instead of a plain GET
    std::string FileName;
    int32_t Ver = -1;
    std::shared_ptr<DataTransfer> Data;
};

// The download layer the data and bundle managers fetch storage files through (the loader
// manager, bound at start-up): starts the load and gives a handle to wait on, or an empty one.
class DataLoader {
public:
    using AddLoadRequestFn = std::function<engine::CoroutineHandle(std::shared_ptr<DataLoadRequest>)>;
    static inline AddLoadRequestFn AddLoadRequest;
};
