#pragma once

#include "data/assets/IDownload.h"
#include "data/assets/IWWW.h"
#include "data/bundles/BundleDownload.h"
#include "engine/http/WebRequest.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One shared download record: restarts its transfer when it fails or makes no progress for
// WWWTimeout seconds of real time, and after WWWMaxRetry restarts waits for the user's answer.
class WWWEx : public IWWW {
public:
    WWWEx(std::string url, int32_t version, bool cacheOrDownload);
    ~WWWEx() override;

    std::string url() const override { return url_; }
    std::optional<std::string> error() const override { return error_; }
    bool isDone() const override { return isDone_; }
    float progress() const override { return progress_; }
    int32_t version() const override { return version_; }

    std::shared_ptr<engine::AssetBundle> assetBundle() const override;
    std::shared_ptr<engine::AudioClip> audioClip() const override;
    std::vector<uint8_t> bytes() const override;
    int32_t bytesDownloaded() const override;
    std::map<std::string, std::string> responseHeaders() const override;
    int32_t size() const override;
    std::string text() const override;
    std::shared_ptr<engine::Texture2D> texture() const override;
    std::shared_ptr<engine::Texture2D> textureNonReadable() const override { return texture(); }

    // One step of the record; true while it runs. Several holders may step it in one frame.
    bool MoveNext() override;
    const engine::YieldInstruction& Current() const override;
    void Dispose() override;

    // Starts the next transfer; false when the restarts are used up.
    bool StartWWW();
    // The address asked for by the last start, with its "?v=" query; a relative address is taken
    // below the storage server's.
    const std::string& lastAddress() const { return lastAddress_; }

    int32_t refCount = 0;
    bool isWaiting = false;
    float creationTime = 0;
    int32_t retryTimes = -1;

    std::string key() const { return url_ + "?v=" + std::to_string(version_); }

private:
    friend class WWWMgr;
    std::string Address() const;
    const engine::DownloadHandler* Handler() const;
    void ReleaseTransfer();
    bool TransferDone() const;
    std::optional<std::string> TransferError() const;
    float TransferProgress() const;
    void Restart();

    std::string url_;
    int32_t version_;
    bool _cacheOrDownload;
    std::shared_ptr<engine::WebRequest> request_;  // a plain GET
    std::shared_ptr<BundleDownload> bundle_;       // through the bundle cache
    bool hasTransfer_ = false;
    std::optional<std::string> error_;
    bool isDone_ = false;
    float progress_ = 0;
    float _lastIdleTime = 0;
    float _lastProgress = -1;
    std::string lastAddress_;
};
