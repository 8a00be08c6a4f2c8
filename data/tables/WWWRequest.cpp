/*
 * Runs one HTTP transfer as a coroutine, from the start callback through repeated progress checks
 * to one closing callback. Derived requests change how the transfer is made: a POST sends a form
 * or bytes, and the cached download looks in the bundle cache first and stores the body after a
 * success. State is set before the matching callback is raised, so a handler reads the new state.
 */
#include "data/tables/WWWRequest.h"

#include "core/DebugEx.h"
#include "core/routine/CoroutineV2.h"
#include "data/bundles/BundleDownload.h"
#include "data/tables/StallWatch.h"
#include "engine/assets/BundleCache.h"

#include <cstring>
#include <exception>

namespace {

// The cache key: the address without its query.
std::string CacheAddress(const std::string& path) { return path.substr(0, path.find('?')); }

}  // namespace

WWWRequest::WWWRequest(std::string path, std::shared_ptr<engine::ObjectArray> param)
    : Path(std::move(path)), Param(std::move(param)) {}

engine::CoroutineHandle WWWRequest::Start() { return CoroutineV2::StartCoroutine(StartRequest()); }

// shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the request, so one made on
// the stack cannot be run.
engine::Coroutine WWWRequest::StartRequest() { return Run(shared_from_this()); }

std::vector<uint8_t> WWWRequest::bytes() const {
    if (!Data || !Data->downloadHandler()) return {};
    return Data->downloadHandler()->data();
}

// The raw pointer does not keep the handler alive; use it only while the request still holds Data.
const engine::DownloadHandler* WWWRequest::download() const { return Data ? Data->downloadHandler().get() : nullptr; }

std::string WWWRequest::text() const {
    // bytes() is virtual, so after a cache hit the text comes from the cached body.
    const std::vector<uint8_t> body = bytes();
    return {body.begin(), body.end()};
}

void WWWRequest::StartWWW() {
    Data = engine::WebRequest::Get(Path);
    Data->SendWebRequest();
}

void WWWRequest::Fail(const std::string& error) {
    State = WWWRequestState::Error;
    DebugEx::LogWarning("WWWRequest Error : " + error);
    // Raised before Data is released, so a handler can still look at the failed transfer. Data can
    // be null here when StartWWW threw before making one.
    FailCallback.Invoke(*this);
    if (Data) Data->Dispose();
    Data = nullptr;
}

engine::Coroutine WWWRequest::Run(std::shared_ptr<WWWRequest> self) {
    self->State = WWWRequestState::Run;
    self->StartCallback.Invoke(*self);
    StallWatch watch(TIME_OUT);
    try {
        self->StartWWW();
    } catch (const std::exception& error) {
        self->Fail(error.what());
        co_return;
    }
    DebugEx::Log("WWWRequest start : " + self->Path);
    // This has to come before the loop: a cache hit leaves Data null, and the loop dereferences
    // it.
    if (self->IsServedWithoutTransfer()) {
        self->State = WWWRequestState::Complete;
        self->CompleteCallback.Invoke(*self);
        co_return;
    }
    while (!self->Data->isDone()) {
        const StallWatch::Verdict verdict = watch.Check(self->Data->downloadProgress());
        if (verdict == StallWatch::Verdict::Stalled) {
            self->State = WWWRequestState::Timeout;
            DebugEx::LogWarning("WWWRequest Timeout");
            self->TimeOutCallback.Invoke(*self);
            self->Data->Dispose();
            self->Data = nullptr;
            co_return;
        }
        if (verdict == StallWatch::Verdict::Moved) self->LoadingCallback.Invoke(*self);
        // Gives control back after each check, so progress is looked at once per resume.
        co_yield nullptr;
    }
    // The transfer's own result decides: an error status, a broken transfer or an error text of
    // "null" all fail.
    if (self->Data->result() != engine::WebRequest::Result::Success) {
        self->Fail(self->Data->error().empty() ? "failed" : self->Data->error());
        co_return;
    }
    // StoreInCache is not virtual, hence the cast; other requests skip it. Storing comes before
    // CompleteCallback, so handlers run after the body has been handed to the cache.
    if (auto* cached = dynamic_cast<WWWLoadFromCacheOrDownloadRequest*>(self.get())) cached->StoreInCache();
    self->State = WWWRequestState::Complete;
    self->CompleteCallback.Invoke(*self);
}

WWWPostRequest::WWWPostRequest(std::string path, std::vector<uint8_t> byteData,
                               std::optional<std::map<std::string, std::string>> header,
                               std::shared_ptr<engine::ObjectArray> param)
    : WWWRequest(std::move(path), std::move(param)), ByteData(std::move(byteData)), Header(std::move(header)) {}

WWWPostRequest::WWWPostRequest(std::string path, std::shared_ptr<engine::WebForm> form,
                               std::shared_ptr<engine::ObjectArray> param)
    : WWWRequest(std::move(path), std::move(param)), WWWFormData(std::move(form)) {}

void WWWPostRequest::StartWWW() {
    // A form takes precedence: ByteData and Header are used only when there is none. Headers are
    // set before the send, while the request can still take them.
    if (WWWFormData) {
        Data = engine::WebRequest::PostForm(Path, *WWWFormData);
    } else {
        Data = engine::WebRequest::Post(Path, ByteData, "application/octet-stream");
        if (Header)
            for (const auto& [name, value] : *Header) Data->SetRequestHeader(name, value);
    }
    Data->SendWebRequest();
}

WWWLoadFromCacheOrDownloadRequest::WWWLoadFromCacheOrDownloadRequest(std::string path, int32_t ver,
                                                                     std::shared_ptr<engine::ObjectArray> param)
    : WWWRequest(std::move(path), std::move(param)), Ver(ver) {}

std::vector<uint8_t> WWWLoadFromCacheOrDownloadRequest::bytes() const {
    // A hit is told by the optional being set, not by the body's length.
    if (cached_) return *cached_;
    return WWWRequest::bytes();
}

void WWWLoadFromCacheOrDownloadRequest::StartWWW() {
    // The query is left out of the key, so "a/b.pak?v=3" is looked up as "a/b.pak" and Ver alone
    // separates the versions. StoreInCache must build the same key.
    cached_ = engine::BundleCache::Load(CacheAddress(Path), BundleDownload::VersionHash(Ver));
    if (!cached_) WWWRequest::StartWWW();
}

void WWWLoadFromCacheOrDownloadRequest::StoreInCache() {
    const std::vector<uint8_t> body = WWWRequest::bytes();
    engine::BundleCache::Store(CacheAddress(Path), BundleDownload::VersionHash(Ver), body);
}
