#pragma once

#include "data/bundles/BundleDownload.h"

#include <memory>

// One bundle address of a manager: in flight, then done (or failed, and dropped from the cache,
// so that loads waiting on it learn of the failure).
class AssetBundleCacheData {
public:
    bool IsDone = false;
    bool IsFailed = false;
    std::shared_ptr<BundleDownload> request;
    std::shared_ptr<engine::AssetBundle> GetAssetBundle() const { return request ? request->assetBundle() : nullptr; }
};
