#pragma once

#include "engine/loop/Coroutine.h"
#include "slot/framework/bases/LiveHandle.h"
#include "slot/framework/net/INetwork.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The live transport: each request is one JSON POST carrying the lobby's token, with a time-out
// on the engine clock. A failed attempt (no answer, an HTTP error or a reply that cannot be read)
// is resent silently up to retryTimes times; the next failure asks the host for the
// "SYS_CONNECT_FAIL" pop-up, whose button starts a fresh cycle, and for the forced logout.
class HTTPHandler : public INetwork {
public:
    static constexpr const char* POST_URL = "/ServerService/postMessage";
    static constexpr int32_t TOKEN_ERROR = -1;
    static constexpr const char* JWT_HEADER = "Authorization";
    static constexpr const char* CONTENT_TYPE = "Content-Type";
    static constexpr const char* JSON_TYPE = "application/json";
    static constexpr int32_t timeout = 30;  // seconds, for the reply and for the token alike

    std::string url;
    int32_t retryTimes = 3;
    int32_t currentRetryTimes = 0;  // shared by every request of the handler

    HTTPHandler() = default;
    HTTPHandler(const HTTPHandler&) = delete;
    HTTPHandler& operator=(const HTTPHandler&) = delete;
    // Its routines run on the scene's routine host, which may outlive it: they stop with it.
    ~HTTPHandler() override;

    void Connect() override;
    void Disconnect() override {}
    void Send(const IRequest& request) override;

    // The lobby's token, read each time.
    static std::string JWT();

private:
    engine::Coroutine ConnectRoutine();
    engine::Coroutine RequestRoutine(std::string json, std::string code);
    void StartRequest(std::string json, std::string code);
    void Run(engine::Coroutine routine);
    void OnAttemptFailed(const std::string& json, const std::string& code, int64_t status, const std::string& error);

    std::vector<engine::CoroutineHandle> routines_;
    LiveHandle<HTTPHandler> live_{this};
};

}  // namespace Korvane::Slot
