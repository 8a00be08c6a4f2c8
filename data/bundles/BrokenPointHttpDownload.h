#pragma once

#include "data/bundles/AssetBundleRequestBase.h"
#include "engine/loop/Coroutine.h"

#include <memory>
#include <string>

// A download that continues a partial file in the persistent data folder with a byte range, so a
// cut connection costs only what was not yet received.
class BrokenPointHttpDownload {
public:
    float BrokenPointProgress = 0;
    bool isDone = false;
    std::string savePath;

    void StartDownLoad(const AssetBundleRequestBase& request);
    // One attempt: asks the server for the length, then for the bytes the file lacks.
    engine::Coroutine BrokenPointDownload(std::shared_ptr<AssetBundleRequestBase> request);

    // "a/b/c" gives "a/b/"; a path without "/" gives "/".
    static std::string GetBundlePath(const std::string& path);
    static std::string GetBundleName(const std::string& path);
};
