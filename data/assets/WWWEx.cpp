/*
 * Runs one download as a state machine that its holders advance through MoveNext. The first step
 * starts a plain web request or a cached bundle download; later steps copy the transfer's
 * progress, error and end into the record. A failure or a stall starts a new transfer, and when
 * the restarts are used up the record waits while WWWMgr asks the user. The result accessors read
 * the current transfer, and the record is torn down when the last holder calls Dispose.
 */
#include "data/assets/WWWEx.h"

#include "core/routine/IEnumeratorV2.h"
#include "data/LobbyShellHooks.h"
#include "data/assets/Extensions.h"
#include "data/assets/WWWMgr.h"
#include "engine/http/DownloadHandler.h"
#include "engine/loop/Time.h"
#include "engine/runtime/DateTime.h"

namespace {

constexpr const char* kDisposed = "物件已呼叫Dispose()銷燬";

// Seconds from 1 September 2016 to now, local time: a fresh query for files without a version.
int64_t SecondsSinceEpoch2016() {
    // The division below keeps whole seconds, so two starts within the same second get the same
    // query.
    const int64_t since = engine::DateTime::Now().Ticks() - engine::DateTime(2016, 9, 1).Ticks();
    return since / engine::DateTime::TicksPerSecond;
}

}  // namespace

WWWEx::WWWEx(std::string url, int32_t version, bool cacheOrDownload)
    : creationTime(engine::Time::realtimeSinceStartup()),
      url_(std::move(url)),
      version_(version),
      _cacheOrDownload(cacheOrDownload) {}

WWWEx::~WWWEx() { ReleaseTransfer(); }

void WWWEx::ReleaseTransfer() {
    if (request_) request_->Dispose();
    if (bundle_) bundle_->Dispose();
    request_.reset();
    bundle_.reset();
    hasTransfer_ = false;
}

// A relative address (the version table's, a bundle address authored in a scene) names a file of
// the storage server, whose host is known only once the program has reached it.
std::string WWWEx::Address() const {
    if (url_.find("://") != std::string::npos) return url_;
    const auto& storagePath = LobbyShellHooks::Instance().storagePath;
    return (storagePath ? storagePath() : std::string()) + url_;
}

bool WWWEx::StartWWW() {
    // retryTimes begins at -1 and the first start makes it 0, so it counts restarts: with a limit
    // of 3, four starts pass and the fifth is refused.
    if (retryTimes >= DMV2Settings::WWWMaxRetry) {
        ReleaseTransfer();
        return false;
    }
    ReleaseTransfer();
    // Version 7 asks with "?v=7"; a negative version on a plain download asks with the current
    // seconds instead, while a bundle keeps its version as given.
    const int64_t query = version_ < 0 && !_cacheOrDownload ? SecondsSinceEpoch2016() : version_;
    lastAddress_ = Address() + "?v=" + std::to_string(query);
    if (_cacheOrDownload) {
        // The cast loses nothing, since query is version_ itself on this branch.
        bundle_ = BundleDownload::Create(lastAddress_, BundleDownload::VersionHash(static_cast<int32_t>(query)));
        bundle_->Send();
    } else {
        request_ = engine::WebRequest::Get(lastAddress_);
        request_->SendWebRequest();
    }
    hasTransfer_ = true;
    ++retryTimes;
    // Differs even from a progress of 0, so the next unfinished step resets the stall clock
    // instead of measuring from the previous transfer.
    _lastProgress = -1;
    return true;
}

bool WWWEx::TransferDone() const {
    if (request_) return request_->isDone();
    return bundle_ && bundle_->isDone();
}

// Any failed transfer is an error, whatever its text (also "null").
std::optional<std::string> WWWEx::TransferError() const {
    if (request_ && request_->isDone() && request_->result() != engine::WebRequest::Result::Success) {
        return request_->error().empty() ? std::string("download failed") : request_->error();
    }
    if (bundle_ && bundle_->isDone() && !bundle_->error().empty()) return bundle_->error();
    return std::nullopt;
}

float WWWEx::TransferProgress() const {
    if (request_) return request_->isDone() ? 1.0f : request_->downloadProgress();
    return bundle_ ? bundle_->progress() : 0.0f;
}

void WWWEx::Restart() {
    const bool ok = StartWWW();
    // Clearing isDone_ keeps the next MoveNext from taking the failed transfer for a finished one.
    isDone_ = false;
    progress_ = 0;
    if (!ok) {
        isWaiting = true;
        WWWMgr::AskAndRetry(WWWMgr::Find(this));
    }
}

bool WWWEx::MoveNext() {
    // While the user is being asked the transfer is not read, so the last error stays visible.
    if (isWaiting) return true;
    // Other holders may step the record after it has ended; they get false too.
    if (isDone_) {
        WWWMgr::NextDownload();
        return false;
    }
    if (!hasTransfer_) StartWWW();
    progress_ = TransferProgress();
    error_ = TransferError();
    isDone_ = TransferDone();
    if (!isDone_) {
        // Real time, so a stopped game clock does not switch the stall test off.
        const float now = engine::Time::realtimeSinceStartup();
        if (progress_ != _lastProgress) {
            _lastProgress = progress_;
            _lastIdleTime = now;
        }
        if (now - _lastIdleTime > DMV2Settings::WWWTimeout) {
            // A record that runs out of restarts on a stall still reads as failed.
            error_ = "Timeout";
            Restart();
        }
        return true;
    }
    if (!error_) {
        progress_ = 1;
        WWWMgr::NextDownload();
        return false;
    }
    Restart();
    return true;
}

const engine::YieldInstruction& WWWEx::Current() const { return Molvek::CoroutineV2Core::NoWait(); }

void WWWEx::Dispose() {
    // With two holders the first call leaves 1 and returns; the second reaches 0 and tears the
    // record down.
    if (--refCount > 0) return;
    ReleaseTransfer();
    isDone_ = true;
    isWaiting = false;
    error_ = kDisposed;
    progress_ = 1;
    WWWMgr::RemoveDownloading(key());
}

// Only a cached bundle download can give a bundle; a plain one gives null here, and the body
// accessors below give their defaults for a bundle download.
std::shared_ptr<engine::AssetBundle> WWWEx::assetBundle() const {
    return Extensions::GetAssetOrDefault<std::shared_ptr<engine::AssetBundle>>(
        bundle_, [](const BundleDownload& bundle) { return bundle.assetBundle(); });
}

const engine::DownloadHandler* WWWEx::Handler() const { return request_ ? request_->downloadHandler().get() : nullptr; }

std::vector<uint8_t> WWWEx::bytes() const {
    return Extensions::GetAssetOrDefault<std::vector<uint8_t>>(
        Handler(), [](const engine::DownloadHandler& handler) { return handler.data(); });
}

int32_t WWWEx::bytesDownloaded() const {
    return Extensions::GetAssetOrDefault<int32_t>(
        request_, [](const engine::WebRequest& request) { return static_cast<int32_t>(request.downloadedBytes()); });
}

std::map<std::string, std::string> WWWEx::responseHeaders() const {
    return Extensions::GetAssetOrDefault<std::map<std::string, std::string>>(
        request_, [](const engine::WebRequest& request) {
            std::map<std::string, std::string> headers;
            // A repeated header name keeps its last value.
            for (const auto& [name, value] : request.GetResponseHeaders()) headers[name] = value;
            return headers;
        });
}

int32_t WWWEx::size() const { return static_cast<int32_t>(bytes().size()); }

std::string WWWEx::text() const {
    return Extensions::GetAssetOrDefault<std::string>(
        Handler(), [](const engine::DownloadHandler& handler) { return handler.text(); });
}

std::shared_ptr<engine::AudioClip> WWWEx::audioClip() const {
    return Extensions::GetAssetOrDefault<std::shared_ptr<engine::AudioClip>>(
        Handler(), [this](const engine::DownloadHandler& handler) -> std::shared_ptr<engine::AudioClip> {
            // A body that cannot be parsed as a clip throws; the caller gets null instead.
            try {
                return engine::AudioClip::FromJson(handler.text(), url_);
            } catch (const std::exception&) {
                return nullptr;
            }
        });
}

std::shared_ptr<engine::Texture2D> WWWEx::texture() const {
    return Extensions::GetAssetOrDefault<std::shared_ptr<engine::Texture2D>>(
        Handler(), [](const engine::DownloadHandler& handler) -> std::shared_ptr<engine::Texture2D> {
            // Built anew on each call, so two calls return two separate textures.
            auto texture = std::make_shared<engine::Texture2D>();
            return texture->LoadImage(handler.data()) ? texture : nullptr;
        });
}
