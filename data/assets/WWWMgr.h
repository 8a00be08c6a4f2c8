#pragma once

#include "data/assets/IWWW.h"
#include "data/assets/WWWEx.h"
#include "engine/loop/Coroutine.h"
#include "net/transport/NetBaseControl.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

// Limits of the download manager.
struct DMV2Settings {
    static constexpr const char* AssetBundleExtension = "vexpak";
    static constexpr const char* AssetBundleVersionFileName = "textures/version.txt";
    static constexpr const char* PlatformExtension = "android";
    static constexpr int32_t WWWMaxDownload = 8;
    static constexpr float WWWTimeout = 10;
    static constexpr int32_t WWWMaxRetry = 3;
    static constexpr const char* TexturePath = "textures/";
    static constexpr const char* WebPath = "_Web_/";
    static constexpr const char* AssetsWebPath = "Assets/_Web_/";
    static constexpr const char* AssetsWebTexturePath = "Assets/_Web_/textures/";
};

// Shares one download record per address and version, runs at most WWWMaxDownload transfers and
// queues the rest oldest first, and asks the user once for every record out of restarts.
class WWWMgr {
public:
    // The lobby shell's resource-failure prompt; runs to its end before the resend flag is read.
    static inline Engine::Net::NetBaseControl::NetFailDelegate onResourceFail;

    static void Init();
    static std::shared_ptr<IWWW> LoadFromUrl(const std::string& url);
    static std::shared_ptr<IWWW> LoadFromUrl(const std::string& url, int32_t version);
    static std::shared_ptr<IWWW> LoadFromUrl(const std::string& url, int32_t version, bool cacheOrDownload);
    static bool CheckDownloadsIsReachMax();
    static void NextDownload();
    static void AskAndRetry(const std::shared_ptr<WWWEx>& record);
    static engine::Coroutine AskingRetry();
    static void RemoveDownloading(const std::string& key);

    static size_t runningCount() { return _wwwCaches.size(); }
    static size_t waitingCount() { return _wwwWaitings.size(); }
    static size_t retryCount() { return _wwwRetrys.size(); }

private:
    friend class WWWEx;
    static std::shared_ptr<WWWEx> Find(const WWWEx* record);

    static inline std::map<std::string, std::shared_ptr<WWWEx>> _wwwCaches;
    static inline std::map<std::string, std::shared_ptr<WWWEx>> _wwwWaitings;
    static inline std::set<std::shared_ptr<WWWEx>> _wwwRetrys;
};
