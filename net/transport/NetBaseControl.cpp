/*
 * Holds the login state of a connection and runs its HTTP posts. OnLoginSuccess stores the session
 * values, MakeBytesPost puts the resulting cookie on later requests, and Post sends a request and
 * reports its outcome through a PostResult. The list of sent requests and the stall limit are
 * shared by all instances.
 */
#include "net/transport/NetBaseControl.h"

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Engine::Net {

namespace {
std::atomic<int64_t> gNoProgressTimeoutMs{30000};
}

NetBaseControl::NetBaseControl(std::string netPath, NetFailDelegate onNetFail)
    : NetPath(std::move(netPath)), _onNetFail(std::move(onNetFail)), _key(kPlaceholderKey) {
    // An empty delegate is replaced, so a failure handler is set from construction on. The
    // fallback captures this, so it must not be called after the object is gone.
    if (!_onNetFail) {
        _onNetFail = [this](std::shared_ptr<NetFailResult> result) { return DefaultNetFail(std::move(result)); };
    }
}

bool NetBaseControl::IsReadyToSend() { return _netConnectStatus == NetStatus::READY; }

// Connected means only that a session id is stored; no network check is made, and Close ends this
// state by clearing the id.
bool NetBaseControl::IsConnect() { return !StringExtension::ExIsNullOrEmpty(_ssid); }

void NetBaseControl::OnLoginSuccess(const std::string& ssid, const std::string& session,
                                    const std::string& requestKey) {
    _ssid = ssid;
    _key = requestKey;
    // The whole header set is replaced, so a second login leaves no cookie from the first.
    _header = Header{{"Cookie", "PHPSESSID=" + session}};
}

engine::Coroutine NetBaseControl::SendLoginRequests(std::shared_ptr<RequestBuf>) { co_return; }

engine::Coroutine NetBaseControl::SendGameRequests(std::shared_ptr<RequestBuf>) { co_return; }

void NetBaseControl::Close() {
    _ssid.clear();
    _key.clear();
}

engine::Coroutine NetBaseControl::DefaultNetFail(std::shared_ptr<NetFailResult>) {
    DebugEx::Log("In DefaultNetFail");
    co_return;
}

void NetBaseControl::SetNoProgressTimeoutMilliseconds(int64_t milliseconds) { gNoProgressTimeoutMs = milliseconds; }

int64_t NetBaseControl::NoProgressTimeoutMilliseconds() { return gNoProgressTimeoutMs; }

std::shared_ptr<engine::WebRequest> NetBaseControl::MakeBytesPost(const std::vector<uint8_t>& bytes) const {
    auto request = engine::WebRequest::Post(NetPath, bytes, "application/x-www-form-urlencoded");
    // Before the first login there is no header set, and the request goes out without a cookie.
    if (_header) {
        for (const auto& [name, value] : *_header) request->SetRequestHeader(name, value);
    }
    return request;
}

// Weak pointers let the list observe requests without keeping them alive.
std::vector<std::weak_ptr<engine::WebRequest>>& NetBaseControl::Sent() {
    static std::vector<std::weak_ptr<engine::WebRequest>> sent;
    return sent;
}

// Finished and destroyed requests are pruned first, so a match by address means that this very
// request was sent through Post and is not done yet.
bool NetBaseControl::IsExchangeUnderWay(const engine::WebRequest& request) {
    std::erase_if(Sent(), [](const std::weak_ptr<engine::WebRequest>& sent) {
        const std::shared_ptr<engine::WebRequest> exchange = sent.lock();
        return !exchange || exchange->isDone();
    });
    return std::any_of(Sent().begin(), Sent().end(), [&request](const std::weak_ptr<engine::WebRequest>& sent) {
        return sent.lock().get() == &request;
    });
}

engine::Coroutine NetBaseControl::Post(std::shared_ptr<engine::WebRequest> request,
                                       std::shared_ptr<PostResult> result) {
    using Clock = std::chrono::steady_clock;
    // Recorded before sending, so IsExchangeUnderWay can find the request from the moment it
    // starts.
    Sent().push_back(request);
    request->SendWebRequest();
    Clock::time_point lastChange = Clock::now();
    uint64_t lastBytes = 0;
    float lastProgress = 0;
    while (!request->isDone()) {
        co_yield nullptr;
        // The request may have finished during the yield; leaving here keeps a completed one from
        // being judged as stalled.
        if (request->isDone()) break;
        const uint64_t bytes = request->downloadedBytes();
        const float progress = request->downloadProgress();
        // The limit covers time without progress, not total time. At the initial 30000 ms, a
        // download whose byte count is seen to change every 20 seconds keeps going, while 30
        // seconds without change ends it.
        if (bytes != lastBytes || progress != lastProgress) {
            lastBytes = bytes;
            lastProgress = progress;
            lastChange = Clock::now();
        } else if (Clock::now() - lastChange >= std::chrono::milliseconds(NoProgressTimeoutMilliseconds())) {
            request->Dispose();
            result->state = PostState::Timeout;
            co_return;
        }
    }
    if (request->result() == engine::WebRequest::Result::Success) {
        result->state = PostState::Complete;
        // Success without a download handler still counts as Complete, with empty text.
        result->text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    } else {
        result->state = PostState::Error;
    }
}

}  // namespace Engine::Net
