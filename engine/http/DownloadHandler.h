#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class WebRequest;

// Receives the body of a request's final response. One handler serves one request. Its hooks run
// inside HttpPump::Poll on the polling thread; an exception from a hook fails the request as a
// processing error.
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;

    // The bytes kept in memory; empty for handlers that keep none.
    virtual const std::vector<uint8_t>& data() const;
    std::string text() const;
    bool isDone() const { return isDone_; }
    // Why the handler failed the request; empty when it did not.
    const std::string& error() const { return error_; }

protected:
    friend class WebRequest;

    // Extra headers for the request when it is sent.
    virtual std::vector<std::pair<std::string, std::string>> RequestHeaders() { return {}; }
    // The final response has begun: called once, before its first body byte (or at the end of a
    // successful transfer with no body). Returning false fails the request.
    virtual bool ReceiveResponse(const WebRequest&) { return true; }
    // The final response has an error status (400 or above). True when it still leaves the handler
    // with its content, so that the request succeeds.
    virtual bool CompletesOnErrorStatus(const WebRequest&) { return false; }
    // A piece of the body; returning false fails the request.
    virtual bool ReceiveData(std::span<const uint8_t> bytes) = 0;
    // The transfer ended; `succeeded` is false after any failure. Returning false turns a success
    // into a processing error.
    virtual bool CompleteContent(const WebRequest&, bool /*succeeded*/) { return true; }
    // Fraction of the content received, when the handler knows better than the transfer counts.
    virtual std::optional<float> GetProgress() const { return std::nullopt; }

    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

private:
    bool isDone_ = false;
    std::string error_;
};

}  // namespace engine
