#pragma once

#include "engine/http/WebForm.h"
#include "engine/http/WebRequest.h"
#include "engine/loop/Coroutine.h"
#include "engine/reflect/Any.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class WWWRequestState : int32_t { Ready = 0, Run = 1, Complete = 2, Timeout = 3, Error = 4 };

// One HTTP transfer watched for a stall: it times out when its progress has not changed for more
// than TIME_OUT seconds. Ready -> Run -> exactly one of Complete, Timeout, Error. Made with
// std::make_shared (the running routine keeps the request alive).
class WWWRequest : public std::enable_shared_from_this<WWWRequest> {
public:
    using Callback = engine::MulticastDelegate<void(WWWRequest&)>;
    static constexpr double TIME_OUT = 30;  // seconds without progress

    explicit WWWRequest(std::string path, std::shared_ptr<engine::ObjectArray> param = nullptr);
    virtual ~WWWRequest() = default;

    WWWRequestState State = WWWRequestState::Ready;
    std::string Path;
    // The transfer StartWWW made; null after a time-out or an error.
    std::shared_ptr<engine::WebRequest> Data;
    std::shared_ptr<engine::ObjectArray> Param;

    Callback StartCallback;
    Callback CompleteCallback;
    Callback FailCallback;
    Callback LoadingCallback;  // raised each time the transfer's progress changes
    Callback TimeOutCallback;

    // Starts StartRequest on the routine executor.
    engine::CoroutineHandle Start();
    // The routine itself, for callers that run it from their own routine.
    engine::Coroutine StartRequest();

    // The body of a completed transfer; empty otherwise.
    virtual std::vector<uint8_t> bytes() const;
    std::string text() const;
    // The finished transfer's download, for the download result readers; null without one.
    const engine::DownloadHandler* download() const;
    float progress() const { return Data ? Data->downloadProgress() : 0.0f; }

protected:
    // Creates and sends the transfer; the base sends a GET of Path.
    virtual void StartWWW();
    // True when the result is already known without a transfer (a cache hit).
    virtual bool IsServedWithoutTransfer() const { return false; }

private:
    static engine::Coroutine Run(std::shared_ptr<WWWRequest> self);
    void Fail(const std::string& error);
};

// A POST: the form when one is set, otherwise the byte data with the header map (when not null).
class WWWPostRequest : public WWWRequest {
public:
    WWWPostRequest(std::string path, std::vector<uint8_t> byteData,
                   std::optional<std::map<std::string, std::string>> header,
                   std::shared_ptr<engine::ObjectArray> param = nullptr);
    WWWPostRequest(std::string path, std::shared_ptr<engine::WebForm> form,
                   std::shared_ptr<engine::ObjectArray> param = nullptr);

    std::vector<uint8_t> ByteData;
    std::shared_ptr<engine::WebForm> WWWFormData;
    std::optional<std::map<std::string, std::string>> Header;

protected:
    void StartWWW() override;
};

// A versioned download through the bundle cache: served from the cache when that version of the
// address is stored there, otherwise downloaded and, on success, stored under the version.
class WWWLoadFromCacheOrDownloadRequest : public WWWRequest {
public:
    WWWLoadFromCacheOrDownloadRequest(std::string path, int32_t ver,
                                      std::shared_ptr<engine::ObjectArray> param = nullptr);
    int32_t Ver;

    std::vector<uint8_t> bytes() const override;

protected:
    void StartWWW() override;
    bool IsServedWithoutTransfer() const override { return cached_.has_value(); }

private:
    friend class WWWRequest;
    void StoreInCache();
    std::optional<std::vector<uint8_t>> cached_;
};
