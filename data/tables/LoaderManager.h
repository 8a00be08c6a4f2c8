#pragma once

#include "data/assets/DataTransfer.h"
#include "data/tables/WWWRequest.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

enum class LoadType : int32_t { Download = 0, CacheOrDownload = 1 };

// One file below the storage path to load; the loader fills Data when the load ends.
class LoadRequest {
public:
    LoadRequest(LoadType type, std::string fileName, int32_t ver)
        : Type(type), FileName(std::move(fileName)), Ver(ver) {}

    LoadType Type;
    std::string FileName;
    // For Download, -1 means the file has no version: the address is made unique with the time.
    int32_t Ver;
    // The finished request with its transfer; null while loading and after a failed load.
    std::shared_ptr<WWWRequest> Data;
};

// The plain download layer for files on the storage server: one request, one transfer.
class LoaderManager {
public:
    static constexpr const char* AndoridBundleName = "_Android.vexpak";
    static constexpr const char* IOSBundleName = "_iOS.vexpak";

    // Starts the load at once on the routine executor; wait on the handle, then read
    // request->Data. An unknown load type is logged and gives an empty handle without loading.
    static engine::CoroutineHandle AddLoadRequest(std::shared_ptr<LoadRequest> request);
    // The data and bundle managers' loads (DataLoader::AddLoadRequest) served here: a
    // cache-or-download load is a BundleDownload by version, a plain one a Download.
    static engine::CoroutineHandle AddDataLoadRequest(std::shared_ptr<DataLoadRequest> load);
    // Binds DataLoader::AddLoadRequest to AddDataLoadRequest.
    static void BindDataLoader();
    // "adv.txt" -> "adv_Android.vexpak".
    static std::string ChangeToBundlePath(std::string_view path);
    static std::string DownLoadPath();

    static engine::Coroutine LoadDownload(std::shared_ptr<LoadRequest> request);
    static engine::Coroutine LoadFromCacheOrDownload(std::shared_ptr<LoadRequest> request);
    static void CompleteLoad(WWWRequest& request);
    static void Loading(WWWRequest& request);

    // The local wall-clock time in whole seconds since 1 January of year 1.
    static int64_t NowSeconds();
};
