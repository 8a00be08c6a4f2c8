/*
 * Turns load requests into running downloads and reports progress and completion through
 * LoadEvent. AddLoadRequest takes plain requests, which end in RunRequest; AddDataLoadRequest
 * serves the data manager and goes to LoadBundle or, by way of LoadFile and LoadDownload, to
 * RunRequest as well. Both return a handle to await, after which the request's Data holds the
 * result if the load succeeded. Notices identify a load by its full address, version query
 * included.
 */
#include "data/tables/LoaderManager.h"

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/LobbyShellHooks.h"
#include "data/bundles/BundleDownload.h"
#include "data/tables/LoadEvent.h"
#include "data/tables/StallWatch.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/DateTime.h"

#include <exception>

namespace {

engine::Coroutine RunRequest(std::shared_ptr<LoadRequest> request, std::shared_ptr<WWWRequest> www) {
    // Hooked up before StartRequest so that no notice of the transfer is missed.
    www->CompleteCallback += LoaderManager::CompleteLoad;
    www->LoadingCallback += LoaderManager::Loading;
    co_yield www->StartRequest();
    request->Data = www->State == WWWRequestState::Complete ? www : nullptr;
}

// A finished plain download as the data manager reads it; an image body also reads as a texture.
class WWWTransfer : public DataTransfer {
public:
    explicit WWWTransfer(std::shared_ptr<WWWRequest> request) : request_(std::move(request)) {}
    std::shared_ptr<engine::Texture2D> texture() const override {
        // Each call decodes the body into a new texture; a body that does not load as an image
        // gives null.
        auto texture = std::make_shared<engine::Texture2D>();
        return texture->LoadImage(request_->bytes()) ? texture : nullptr;
    }
    std::string text() const override { return request_->text(); }
    std::vector<uint8_t> bytes() const override { return request_->bytes(); }
    const engine::DownloadHandler* download() const override { return request_->download(); }

private:
    // Held as long as the transfer lives, since download() hands out a raw pointer obtained from
    // it.
    std::shared_ptr<WWWRequest> request_;
};

// A file below the storage path with its version query. A file name with a query of its own (the
// bundle manifest's cache-busting "?v=") keeps it, and the server sees the second "?v=" after it.
std::string VersionedAddress(const std::string& fileName, int64_t version) {
    // The parts are joined without a separator, so one of them has to bring the slash: "base/" and
    // "list.json" at version 12 give "base/list.json?v=12".
    return LoaderManager::DownLoadPath() + fileName + "?v=" + std::to_string(version);
}

void DispatchComplete(const std::string& address) {
    LoadEvent::DispatchEvent(LoadEvent(LoadEventType::EVENT_TYPE_LOAD_COMPLETE, address, nullptr));
}

void DispatchProgress(const std::string& address, float progress) {
    auto param = std::make_shared<engine::ObjectArray>();
    param->push_back(engine::Any(progress));
    LoadEvent::DispatchEvent(LoadEvent(LoadEventType::EVENT_TYPE_LOAD_PROGRESS, address, std::move(param)));
}

// Watched for a stall as a plain download is, so a dead transfer frees the data manager's slot.
engine::Coroutine LoadBundle(std::shared_ptr<DataLoadRequest> load) {
    const std::string address = VersionedAddress(load->FileName, load->Ver);
    auto download = BundleDownload::Create(address, BundleDownload::VersionHash(load->Ver));
    download->Send();
    StallWatch watch(WWWRequest::TIME_OUT);
    while (!download->isDone()) {
        const StallWatch::Verdict verdict = watch.Check(download->progress());
        // A stall ends like an error: Data is not set and no complete notice goes out.
        if (verdict == StallWatch::Verdict::Stalled) {
            DebugEx::LogWarning("WWWRequest Timeout");
            download->Dispose();
            co_return;
        }
        if (verdict == StallWatch::Verdict::Moved) DispatchProgress(address, download->progress());
        // Gives control back between checks, so that waiting does not block the thread.
        co_yield nullptr;
    }
    // Being done does not mean success, so the error is tested before Data is set.
    if (!download->error().empty()) co_return;
    load->Data = download;
    DispatchComplete(address);
}

// Wraps the load in a plain request, so a Ver of -1 gets LoadDownload's clock version; on failure
// load->Data is left alone.
engine::Coroutine LoadFile(std::shared_ptr<DataLoadRequest> load) {
    auto request = std::make_shared<LoadRequest>(LoadType::Download, load->FileName, load->Ver);
    co_yield LoaderManager::LoadDownload(request);
    if (request->Data) load->Data = std::make_shared<WWWTransfer>(request->Data);
}

}  // namespace

engine::CoroutineHandle LoaderManager::AddDataLoadRequest(std::shared_ptr<DataLoadRequest> load) {
    return CoroutineV2::StartCoroutine(load->cacheOrDownload ? LoadBundle(load) : LoadFile(load));
}

// Has to run before the first load that goes through DataLoader::AddLoadRequest.
void LoaderManager::BindDataLoader() { DataLoader::AddLoadRequest = AddDataLoadRequest; }

engine::CoroutineHandle LoaderManager::AddLoadRequest(std::shared_ptr<LoadRequest> request) {
    switch (request->Type) {
        case LoadType::Download: return CoroutineV2::StartCoroutine(LoadDownload(request));
        case LoadType::CacheOrDownload: return CoroutineV2::StartCoroutine(LoadFromCacheOrDownload(request));
    }
    // Reached only by a Type without a case above; the caller gets an empty handle.
    DebugEx::Log("[Error] No Def Request Type [" + std::to_string(static_cast<int32_t>(request->Type)) + "]");
    return {};
}

std::string LoaderManager::ChangeToBundlePath(std::string_view path) {
    return StringExtension::ExRemoveExtension(path) + AndoridBundleName;
}

std::string LoaderManager::DownLoadPath() {
    // Without the hook the path is empty and addresses start with the file name.
    const auto& storagePath = LobbyShellHooks::Instance().storagePath;
    return storagePath ? storagePath() : std::string();
}

int64_t LoaderManager::NowSeconds() { return engine::DateTime::Now().Ticks() / engine::DateTime::TicksPerSecond; }

engine::Coroutine LoaderManager::LoadDownload(std::shared_ptr<LoadRequest> request) {
    // For -1 the current second becomes the version, so the address changes from one second to the
    // next; any other number is used as given.
    const int64_t version = request->Ver == -1 ? NowSeconds() : request->Ver;
    co_yield RunRequest(request, std::make_shared<WWWRequest>(VersionedAddress(request->FileName, version)));
}

engine::Coroutine LoaderManager::LoadFromCacheOrDownload(std::shared_ptr<LoadRequest> request) {
    // Ver is not replaced by the clock here: the same number goes into the address and to the
    // request.
    const std::string address = VersionedAddress(request->FileName, request->Ver);
    co_yield RunRequest(request, std::make_shared<WWWLoadFromCacheOrDownloadRequest>(address, request->Ver));
}

void LoaderManager::CompleteLoad(WWWRequest& request) { DispatchComplete(request.Path); }

void LoaderManager::Loading(WWWRequest& request) { DispatchProgress(request.Path, request.progress()); }
