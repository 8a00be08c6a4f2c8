#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

typedef void CURL;
typedef void CURLM;

namespace engine {

class WebRequest;

// Drives every WebRequest: one libcurl multi handle (shared connection and DNS caches) polled
// without blocking by the main thread, once a frame. Completion handlers run inside Poll. Not
// thread-safe: requests are made, sent and dropped on the polling thread.
class HttpPump {
public:
    static HttpPump& Instance();

    // Moves every transfer on as far as it can without waiting, then finishes what ended.
    void Poll();
    bool HasActiveRequests() const { return !transfers_.empty() || !queued_.empty(); }
    size_t ActiveRequestCount() const { return transfers_.size() + queued_.size(); }
    // The requests in flight or waiting to finish, for a caller that follows which of them end.
    std::vector<std::weak_ptr<WebRequest>> ActiveRequests() const;
    // Waits until a transfer has something to do or `milliseconds` passed; for loops that poll
    // until something is done (tools, tests).
    void Wait(int milliseconds);
    // Moves transfers on for up to `milliseconds`, waiting on their sockets in between, and returns
    // once one has ended (its handlers run in the next Poll) or none is left: a frame loop calls it
    // instead of idling, so an exchange is not held to one step a frame.
    void Advance(int milliseconds);
    // Moves transfers on for up to `milliseconds` until every one has ended (their handlers run
    // in the next Poll): a loop on the manual clock calls it between frames, so that an exchange
    // takes the same frames from run to run (benchmarks, tests).
    void Settle(int milliseconds);

    HttpPump(const HttpPump&) = delete;
    HttpPump& operator=(const HttpPump&) = delete;

private:
    friend class WebRequest;
    HttpPump();

    // Returns false when the transfer could not be added.
    bool Start(WebRequest& request, CURL* easy);
    // Finished in the next Poll without a transfer (abort, a failure before starting).
    void Queue(WebRequest& request);
    // Forgets the request: its transfer leaves the multi handle and nothing of it runs any more.
    void Cancel(WebRequest& request);
    CURL* AcquireHandle();
    void ReleaseHandle(CURL* easy);

    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, WebRequest*> transfers_;
    std::vector<WebRequest*> queued_;
    std::vector<CURL*> idleHandles_;
    bool performing_ = false;
};

}  // namespace engine
