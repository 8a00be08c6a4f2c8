#include "data/bundles/AssetBundleManagerV2.h"

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"
#include "engine/assets/StrictContent.h"
#include "engine/loop/Time.h"
#include "engine/object/Ref.h"
#include "engine/runtime/ErrorBoundary.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

using Entry = std::shared_ptr<::AssetBundleCacheData>;

template <class... Values>
std::string Text(const char* format, const Values&... values) {
    return StringExtension::ExCombineString(format, values...);
}

// Whatever ends a load routine early (an exception, or the owner stopping it) still answers the
// load: the mask goes down, the entry leaves the cache and loads waiting on it learn of the
// failure; after an exception the caller's LoadFail runs.
class LoadGuard {
public:
    LoadGuard(AssetBundleManagerV2& manager, std::shared_ptr<AssetBundleRequestBase> request, Entry entry)
        : manager_(&manager),
          request_(std::move(request)),
          entry_(std::move(entry)),
          exceptions_(std::uncaught_exceptions()) {}
    ~LoadGuard() {
        if (answered_) return;
        // Runs while the routine unwinds: nothing it calls may throw out of here.
        std::optional<std::string> failure = engine::Contain([&] {
            if (entry_ && !entry_->IsDone) {
                entry_->IsFailed = true;
                if (entry_->request) entry_->request->Dispose();
            }
            // The manager may be gone already when the whole scene is torn down.
            if (AssetBundleManagerV2* manager = manager_.Get()) {
                auto it = manager->AssetBundleCacheData.find(request_->AbsolutePath);
                if (entry_ && it != manager->AssetBundleCacheData.end() && it->second == entry_)
                    manager->AssetBundleCacheData.erase(it);
                if (request_->IsShowMask) manager->ShowMask(false);
            }
            if (std::uncaught_exceptions() > exceptions_ && request_->LoadFail) request_->LoadFail();
        });
        if (failure)
            DebugEx::LogError("[AssetBundleManagerV2]: cleanup of ", request_->RelativePath, " failed: ", *failure);
    }
    void Answered() { answered_ = true; }

private:
    engine::Ref<AssetBundleManagerV2> manager_;
    std::shared_ptr<AssetBundleRequestBase> request_;
    Entry entry_;
    int exceptions_;
    bool answered_ = false;
};

}  // namespace

engine::Hash128 AssetBundleManagerV2::GetHash(const std::string& relativePath) const {
    auto it = AssetBundleDatas.find(relativePath);
    return it == AssetBundleDatas.end() ? engine::Hash128{} : it->second.Hash;
}

uint32_t AssetBundleManagerV2::GetCrc(const std::string& relativePath) const {
    auto it = AssetBundleDatas.find(relativePath);
    return it == AssetBundleDatas.end() ? 0 : it->second.Crc;
}

engine::Coroutine AssetBundleManagerV2::LoadAssetBundle(std::shared_ptr<AssetBundleRequestBase> request) {
    if (request->IsShowMask) ShowMask(true);
    if (auto it = AssetBundleCacheData.find(request->AbsolutePath); it != AssetBundleCacheData.end()) {
        Entry entry = it->second;
        LoadGuard guard(*this, request, nullptr);
        while (!entry->IsDone && !entry->IsFailed) co_yield nullptr;
        guard.Answered();
        if (entry->IsFailed) {
            // The load this one waited for failed: so does this one.
            DebugEx::LogWarning(Text("[AssetBundleManagerV2]:{1}:Loading Fail while waiting", request->RelativePath));
            if (request->IsShowMask) ShowMask(false);
            if (request->LoadFail) request->LoadFail();
            co_return;
        }
        DebugEx::Log(Text("[AssetBundleManagerV2]:{1} is Already Load", request->RelativePath));
        if (request->LoadComplete) request->LoadComplete();
        if (request->IsShowMask) ShowMask(false);
        co_return;
    }
    // The resumable path stays closed: every load goes through the bundle cache.
    request->IsBrokenPointDownload = false;
    auto entry = std::make_shared<::AssetBundleCacheData>();
    AssetBundleCacheData[request->AbsolutePath] = entry;
    const engine::Hash128 hash = GetHash(request->RelativePath);
    const bool isBundleCache = BundleDownload::IsVersionCached(request->AbsolutePath, hash);
    DebugEx::Log(Text("[AssetBundleManagerV2]:{1}:Loading IsCache:{2}", request->RelativePath,
                      isBundleCache ? "True" : "False"));
    co_yield Download(request, entry, hash, isBundleCache);
}

engine::Coroutine AssetBundleManagerV2::Download(std::shared_ptr<AssetBundleRequestBase> request, Entry entry,
                                                 engine::Hash128 hash, bool isBundleCache) {
    LoadGuard guard(*this, request, entry);
    entry->request = BundleDownload::Create(request->AbsolutePath, hash, GetCrc(request->RelativePath));
    entry->request->Send();
    // Polled on real time, so a stopped game clock does not hold the load.
    float dv = 0;
    const float start = engine::Time::realtimeSinceStartup();
    while (!entry->request->isDone() || dv < 1) {
        if (!request->OnProgress || isBundleCache) {
            // A request seen finished still waits out its poll: the load answers on the poll after.
            if (entry->request->isDone()) dv = 1;
            co_yield engine::WaitForSecondsRealtime(0.01f);
            continue;
        }
        if (entry->request->progress() > dv) dv += 0.02f;
        const int32_t progress = std::min(static_cast<int32_t>(dv * 100), 99);
        const auto elapsed = static_cast<int32_t>(engine::Time::realtimeSinceStartup() - start);
        request->OnProgress(progress, elapsed);
        co_yield engine::WaitForSecondsRealtime(0.02f);
    }
    guard.Answered();
    if (engine::StrictContent::On() && !entry->IsFailed)
        engine::StrictContent::Lookup("bundle", request->RelativePath, entry->request->error().empty());
    if (entry->IsFailed) {
        // Unloaded while it downloaded: the caller gave it up, no failure dialog.
        if (request->IsShowMask) ShowMask(false);
        if (request->LoadFail) request->LoadFail();
        co_return;
    }
    // An HTTP error status, a body that is not a bundle or a CRC mismatch fails the download,
    // whether or not the caller wants the content.
    if (!entry->request->error().empty()) {
        DebugEx::LogWarning(
            Text("[AssetBundleManagerV2]:{1}:Loading Error:{2}", request->RelativePath, entry->request->error()));
        Fail(*request, entry);
        co_return;
    }
    if (request->IsLoadBundle && !entry->GetAssetBundle()) {
        DebugEx::LogWarning(Text("[AssetBundleManagerV2]:{1}:Loading Fail:AssetBundle is null Path:{2}",
                                 request->RelativePath, request->AbsolutePath));
        Fail(*request, entry);
        co_return;
    }
    entry->IsDone = true;
    if (request->LoadComplete) request->LoadComplete();
    if (request->IsShowMask) ShowMask(false);
}

void AssetBundleManagerV2::Fail(AssetBundleRequestBase& request, const Entry& entry) {
    entry->IsFailed = true;
    entry->request->Dispose();
    auto it = AssetBundleCacheData.find(request.AbsolutePath);
    if (it != AssetBundleCacheData.end() && it->second == entry) AssetBundleCacheData.erase(it);
    if (request.IsShowMask) ShowMask(false);
    DownloadFail(request);
    if (request.LoadFail) request.LoadFail();
}

std::shared_ptr<engine::AssetBundle> AssetBundleManagerV2::LoadedBundle(const std::string& absolutePath) const {
    auto it = AssetBundleCacheData.find(absolutePath);
    if (it == AssetBundleCacheData.end()) {
        DebugEx::LogWarning(
            Text("[AssetBundleManagerV2]:{1} is not download correct(AssetBundleCacheData not have it)", absolutePath));
        return nullptr;
    }
    if (!it->second->IsDone) {
        DebugEx::LogWarning("[AssetBundleManagerV2]:", absolutePath, " is still downloading");
        return nullptr;
    }
    return it->second->GetAssetBundle();
}

void AssetBundleManagerV2::UnLoadAssets(const std::string& absolutePath) {
    auto it = AssetBundleCacheData.find(absolutePath);
    if (it == AssetBundleCacheData.end()) return;
    Entry entry = it->second;
    if (entry->IsDone) {
        if (auto bundle = entry->GetAssetBundle()) bundle->Unload(true);
    } else {
        entry->IsFailed = true;  // loads waiting on it are answered with a failure
    }
    if (entry->request) entry->request->Dispose();
    AssetBundleCacheData.erase(it);
    DebugEx::Log(Text("[AssetBundleManagerV2]:{1} is UnLoad Complete", absolutePath));
}

void AssetBundleManagerV2::DownloadFail(const AssetBundleRequestBase&) {
    throw std::logic_error("[Error] the function DownloadFail must be override.");
}

void AssetBundleManagerV2::ShowMask(bool) {}
