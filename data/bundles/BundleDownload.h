#pragma once

#include "data/assets/DataTransfer.h"
#include "engine/assets/BundleCache.h"
#include "engine/http/WebRequest.h"

#include <cstdint>
#include <memory>
#include <string>

// A bundle fetched by address and version hash: from the on-disk bundle cache when that version
// is there, else over HTTP. Only a body that opens as a bundle (and matches a non-zero CRC) counts
// as a success and enters the cache; an HTTP error status fails the download. An all-zero hash
// neither reads nor fills the cache. A "file://" address reads a packaged bundle.
class BundleDownload : public DataTransfer, public std::enable_shared_from_this<BundleDownload> {
    struct Passkey {};

public:
    static std::shared_ptr<BundleDownload> Create(std::string url, engine::Hash128 hash, uint32_t crc = 0);
    // The hash standing for a plain integer version of the loader's cached downloads.
    static engine::Hash128 VersionHash(int32_t version);
    static bool IsVersionCached(const std::string& url, const engine::Hash128& hash);

    BundleDownload(Passkey, std::string url, engine::Hash128 hash, uint32_t crc);

    // Starts the transfer; a cached version is opened at once.
    void Send();
    bool isDone() const;
    float progress() const;
    // Empty unless the download failed.
    const std::string& error() const;
    bool fromCache() const { return fromCache_; }
    int64_t responseCode() const { return request_ ? request_->responseCode() : 0; }
    const std::string& url() const { return url_; }
    // Cancels a transfer in flight and forgets the bundle.
    void Dispose();

    std::shared_ptr<engine::AssetBundle> assetBundle() const override;

private:
    void Settle() const;
    void Accept(const std::vector<uint8_t>& body) const;
    void Finish(std::shared_ptr<engine::AssetBundle> bundle, std::string error) const;

    std::string url_;
    engine::Hash128 hash_;
    uint32_t crc_;
    std::shared_ptr<engine::WebRequest> request_;
    bool fromCache_ = false;
    // Filled when the transfer ends (read lazily by the accessors).
    mutable bool done_ = false;
    mutable std::string error_;
    mutable std::shared_ptr<engine::AssetBundle> bundle_;
};
