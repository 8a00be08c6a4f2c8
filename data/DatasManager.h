#pragma once

#include "data/BundleDataRequest.h"
#include "data/assets/DataTransfer.h"
#include "data/assets/DatasStorage.h"
#include "engine/loop/Coroutine.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

// Store-first loading of single files and of named objects inside asset bundles: a data storage,
// then (for versions of 1 or lower) the built-in resources, then a download. At most seven bundle
// downloads and four bundle reads run at once (the limits are tested with "more than", kept so
// because the storage server is sized for it), and one bundle is never downloaded twice at once.
class DatasManager {
public:
    static constexpr int32_t MAX_DOWNLOAD_COUNT = 6;
    static constexpr int32_t MAX_BUNDLE_LOAD_COUNT = 3;
    enum class DataType : int32_t { Texture = 0, AudioClip = 1, Text = 2 };

    // A built-in resource by path; empty when there is none.
    using BuiltinResource = std::function<engine::Any(const std::string& path)>;
    static inline BuiltinResource builtinResource;

    static void Initialize();

    // Step routines; run them on the executor, bound to an owner. Exactly one callback runs when
    // a load ends (either may be empty), except that a bundle request without object keys ends at
    // once and calls neither. A failed download still calls its completion; the caller checks
    // the results.
    static engine::Coroutine Load(std::shared_ptr<BaseDataRequest> request, std::shared_ptr<DatasStorage> store,
                                  std::function<void()> completeByLoadCache, std::function<void()> completeByLoadWeb);
    static engine::Coroutine Load(std::shared_ptr<BundleDataRequest> request, std::function<void()> completeByLoadCache,
                                  std::function<void()> completeByLoadBundle);
    static engine::Coroutine Load(std::shared_ptr<BundleDataRequest> request, std::shared_ptr<DatasStorage> store,
                                  std::function<void()> completeByLoadCache,
                                  std::function<void()> completeByLoadBundle);
    static engine::Coroutine Preload(std::shared_ptr<BaseDataRequest> request);
    static engine::Coroutine Preload(std::shared_ptr<BaseDataRequest> request, std::shared_ptr<DatasStorage> store);
    static engine::Coroutine Preload(std::shared_ptr<BundleDataRequest> request);
    static engine::Coroutine Preload(std::shared_ptr<BundleDataRequest> request, std::shared_ptr<DatasStorage> store);

    static engine::Coroutine LoadWebDataV2(std::shared_ptr<BaseDataRequest> request,
                                           std::shared_ptr<DatasStorage> store);
    static engine::Coroutine LoadBundleDataV2(std::shared_ptr<BundleDataRequest> request,
                                              std::shared_ptr<DatasStorage> store);

    static engine::Any GetFromDataStorage(const std::string& key, int32_t ver);
    static void AddToDataStorage(const std::string& key, const engine::Any& data, int32_t ver, StorageType type);
    static void RemoveStorage(const std::string& key);
    static void ClearWeak();
    static void ClearAll();
    static void PrintStorage();
    static std::string Bundle2Res(const std::string& bundleName, const std::string& objectKey);

    static const std::shared_ptr<DatasStorage>& dataStorage();
    // Bundle downloads in flight and bundles being read now.
    static size_t loadingPathCount() { return _loadingPathQueue.size(); }
    static int32_t loadingBundleCount() { return _loadingBundleCount; }

    // Lets the audio layer play clips from the storage and from bundles.
    static void BindAudio();

private:
    static void FindLocal(BaseDataRequest& request, const std::string& key, DatasStorage& store);

    static inline std::shared_ptr<DatasStorage> _datasStorage;
    static inline std::map<std::string, bool> _loadingPathQueue;
    static inline int32_t _loadingBundleCount = 0;
};
