#include "data/bundles/BundleDownload.h"

#include "engine/http/DownloadHandler.h"
#include "engine/runtime/Log.h"

#include <fstream>
#include <iterator>

namespace {
constexpr const char* kLogSource = "BundleDownload";
}

std::shared_ptr<BundleDownload> BundleDownload::Create(std::string url, engine::Hash128 hash, uint32_t crc) {
    return std::make_shared<BundleDownload>(Passkey{}, std::move(url), hash, crc);
}

BundleDownload::BundleDownload(Passkey, std::string url, engine::Hash128 hash, uint32_t crc)
    : url_(std::move(url)), hash_(hash), crc_(crc) {}

engine::Hash128 BundleDownload::VersionHash(int32_t version) {
    engine::Hash128 hash;
    const auto bits = static_cast<uint32_t>(version);
    hash.bytes[0] = 0x76;  // 'v': keeps version 0 apart from the all-zero "no version" hash
    for (int i = 0; i < 4; ++i) hash.bytes[12 + i] = static_cast<uint8_t>(bits >> (24 - 8 * i));
    return hash;
}

bool BundleDownload::IsVersionCached(const std::string& url, const engine::Hash128& hash) {
    return hash.isValid() && engine::BundleCache::IsVersionCached(url, hash);
}

void BundleDownload::Send() {
    if (request_ || done_) return;
    if (IsVersionCached(url_, hash_)) {
        if (auto bytes = engine::BundleCache::Load(url_, hash_)) {
            try {
                fromCache_ = true;
                Finish(engine::AssetBundle::LoadFromMemory(std::move(*bytes), url_), {});
                return;
            } catch (const engine::AssetBundleError& broken) {
                // A damaged cache entry is dropped and fetched again.
                engine::Log::Warning(kLogSource, url_ + ": cached copy unreadable: " + broken.what());
                engine::BundleCache::ClearCachedVersions(url_);
                fromCache_ = false;
            }
        }
    }
    if (url_.rfind("file://", 0) == 0) {
        // A packaged bundle: read from the folder, then checked and cached as a download is.
        std::ifstream in(url_.substr(7), std::ios::binary);
        if (!in) {
            Finish(nullptr, "cannot open " + url_);
            return;
        }
        Accept(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
        return;
    }
    request_ = engine::WebRequest::Get(url_);
    request_->SendWebRequest();
}

void BundleDownload::Settle() const {
    if (done_ || !request_ || !request_->isDone()) return;
    if (request_->result() != engine::WebRequest::Result::Success) {
        Finish(nullptr, request_->error().empty() ? "download failed" : request_->error());
        return;
    }
    Accept(request_->downloadHandler() ? request_->downloadHandler()->data() : std::vector<uint8_t>{});
}

void BundleDownload::Accept(const std::vector<uint8_t>& body) const {
    if (crc_ != 0 && engine::Crc32(body) != crc_) {
        Finish(nullptr, "CRC mismatch");
        return;
    }
    std::shared_ptr<engine::AssetBundle> bundle;
    try {
        bundle = engine::AssetBundle::LoadFromMemory(body, url_);
    } catch (const engine::AssetBundleError& notBundle) {
        Finish(nullptr, std::string("not an asset bundle: ") + notBundle.what());
        return;
    }
    // The CRC was checked above: the cache need not compute it again.
    if (hash_.isValid()) engine::BundleCache::Store(url_, hash_, body);
    Finish(std::move(bundle), {});
}

void BundleDownload::Finish(std::shared_ptr<engine::AssetBundle> bundle, std::string error) const {
    done_ = true;
    bundle_ = std::move(bundle);
    error_ = std::move(error);
    if (!error_.empty()) engine::Log::Warning(kLogSource, url_ + ": " + error_);
}

bool BundleDownload::isDone() const {
    Settle();
    return done_;
}

float BundleDownload::progress() const {
    if (isDone()) return 1.0f;
    return request_ ? request_->downloadProgress() : 0.0f;
}

const std::string& BundleDownload::error() const {
    Settle();
    return error_;
}

std::shared_ptr<engine::AssetBundle> BundleDownload::assetBundle() const {
    Settle();
    return bundle_;
}

void BundleDownload::Dispose() {
    if (request_) request_->Dispose();
    request_.reset();
    if (!done_) Finish(nullptr, "disposed");
    bundle_.reset();
}
