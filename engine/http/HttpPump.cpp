#include "engine/http/HttpPump.h"
#include "engine/loop/Engine.h"

#include "engine/http/WebRequest.h"
#include "engine/runtime/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
constexpr size_t kIdleHandleLimit = 16;
}

HttpPump& HttpPump::Instance() {
    // Never destroyed: requests that outlive main's return may still release their transfers.
    static HttpPump* pump = new HttpPump();
    return *pump;
}

HttpPump::HttpPump() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl failed to initialise");
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl failed to create a multi handle");
}

bool HttpPump::Start(WebRequest& request, CURL* easy) {
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) return false;
    transfers_.emplace(easy, &request);
    return true;
}

void HttpPump::Queue(WebRequest& request) {
    if (std::find(queued_.begin(), queued_.end(), &request) == queued_.end()) queued_.push_back(&request);
}

void HttpPump::Cancel(WebRequest& request) {
    if (request.easy_) {
        if (const auto it = transfers_.find(request.easy_); it != transfers_.end()) {
            curl_multi_remove_handle(multi_, request.easy_);
            transfers_.erase(it);
        }
    }
    std::erase(queued_, &request);
}

CURL* HttpPump::AcquireHandle() {
    if (idleHandles_.empty()) return curl_easy_init();
    CURL* easy = idleHandles_.back();
    idleHandles_.pop_back();
    return easy;
}

void HttpPump::ReleaseHandle(CURL* easy) {
    if (idleHandles_.size() >= kIdleHandleLimit) {
        curl_easy_cleanup(easy);
        return;
    }
    // Connections stay in the multi handle's cache, so a reset handle loses none.
    curl_easy_reset(easy);
    idleHandles_.push_back(easy);
}

void HttpPump::Poll() {
    if (performing_) return;  // from inside a transfer callback
    // Weak: a handler may drop another finished request, whose handlers then must not run.
    std::vector<std::weak_ptr<WebRequest>> finished;

    for (WebRequest* request : std::exchange(queued_, {})) {
        request->FinishWithoutTransfer();
        finished.push_back(request->weak_from_this());
    }

    if (!transfers_.empty()) {
        int running = 0;
        performing_ = true;
        const CURLMcode status = curl_multi_perform(multi_, &running);
        performing_ = false;
        if (status != CURLM_OK)
            Log::Error("HttpPump", std::string("curl_multi_perform: ") + curl_multi_strerror(status));

        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi_, easy);
            const auto it = transfers_.find(easy);
            if (it == transfers_.end()) continue;
            WebRequest* request = it->second;
            transfers_.erase(it);
            request->FinishTransfer(code);
            finished.push_back(request->weak_from_this());
        }
    }

    // Handlers last: what they start, abort or drop is seen by the pump in a consistent state.
    for (const auto& weak : finished) {
        // Held for its own handlers, which may drop the last other reference.
        if (const auto request = weak.lock(); request && !request->disposed_) request->operation_.RunCompleted();
    }
}

void HttpPump::Wait(int milliseconds) {
    if (transfers_.empty() || !queued_.empty()) return;
    curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
}

std::vector<std::weak_ptr<WebRequest>> HttpPump::ActiveRequests() const {
    std::vector<std::weak_ptr<WebRequest>> active;
    active.reserve(ActiveRequestCount());
    for (const auto& [easy, request] : transfers_) active.push_back(request->weak_from_this());
    for (WebRequest* request : queued_) active.push_back(request->weak_from_this());
    return active;
}

void HttpPump::Advance(int milliseconds) {
    if (performing_ || transfers_.empty() || !queued_.empty()) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) return;
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left), nullptr);
        int running = 0;
        performing_ = true;
        const CURLMcode status = curl_multi_perform(multi_, &running);
        performing_ = false;
        if (status != CURLM_OK) return;  // Poll reports it
        // The ended transfer's message waits in the multi handle for Poll.
        if (static_cast<size_t>(running) < transfers_.size()) return;
    }
}

void HttpPump::Settle(int milliseconds) {
    if (performing_ || transfers_.empty() || !queued_.empty()) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (true) {
        int running = 0;
        performing_ = true;
        const CURLMcode status = curl_multi_perform(multi_, &running);
        performing_ = false;
        if (status != CURLM_OK || running == 0) return;  // Poll reports a failure
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        if (left <= 0) return;
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left), nullptr);
    }
}

}  // namespace engine

namespace engine {

// Completions reach their callers at the start of a frame, on the main thread.
[[maybe_unused]] static const bool kHttpModule = [] {
    Engine::AddModule({"HttpPump", FramePhase::Input,
                       [] {
                           HttpPump& pump = HttpPump::Instance();
                           if (pump.HasActiveRequests()) pump.Poll();
                       },
                       nullptr});
    return true;
}();

}  // namespace engine
