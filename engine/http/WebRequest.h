#pragma once

#include "engine/http/DownloadHandler.h"
#include "engine/http/WebRequestAsyncOperation.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef void CURL;  // libcurl's easy handle
struct curl_slist;

namespace engine {

class HttpPump;
class WebForm;
class WebRequest;

// One HTTP exchange over libcurl's multi interface, driven by HttpPump::Poll on the main thread.
// Made by the factories; configured, sent once, then read. Dropping the last reference (or Dispose)
// while in flight cancels the transfer without calling the completion handlers; Abort ends it as
// a failure that the handlers see.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
    struct Passkey {};

public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
    static std::string_view ResultName(Result result);
    static constexpr int32_t kDefaultRedirectLimit = 32;

    // No download handler: the body is dropped.
    static std::shared_ptr<WebRequest> Create(std::string url, std::string method = "GET");
    // The factories below keep the body in a DownloadHandlerBuffer.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::vector<uint8_t> body, std::string contentType);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string_view body, std::string contentType);
    static std::shared_ptr<WebRequest> PostForm(std::string url, const WebForm& form);
    static std::shared_ptr<WebRequest> Head(std::string url);
    // A GET whose body is read as a texture (DownloadHandlerTexture).
    static std::shared_ptr<WebRequest> GetTexture(std::string url);
    // Percent-encoding for query texts: letters, digits and "*-._" stay, a space becomes "+".
    static std::string EscapeURL(std::string_view text);

    WebRequest(Passkey, std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Settings; they throw std::logic_error once the request is sent.
    const std::string& method() const { return method_; }
    void SetMethod(std::string method);
    // The address asked for before sending; afterwards the one answered, after redirects.
    const std::string& url() const { return url_; }
    void SetUrl(std::string url);
    // Replaces a header of the same name (names compare case-insensitively). Throws
    // std::invalid_argument for an empty name or a line break in either part.
    void SetRequestHeader(std::string name, std::string value);
    std::optional<std::string> GetRequestHeader(std::string_view name) const;
    void SetUploadData(std::vector<uint8_t> body, std::string contentType);
    const std::vector<uint8_t>& uploadData() const { return body_; }
    // Whole seconds (rounded down) for the whole exchange; 0 waits without limit.
    int32_t timeout() const { return static_cast<int32_t>(timeoutMs_ / 1000); }
    void SetTimeout(int32_t seconds);
    int64_t timeoutMilliseconds() const { return timeoutMs_; }
    void SetTimeoutMilliseconds(int64_t milliseconds);
    // Redirects followed at most (negative: no limit); 0 follows none and ends a redirect answer as
    // a failure with wasRedirected set. More redirects than the limit fail with "Redirect limit
    // exceeded".
    int32_t redirectLimit() const { return redirectLimit_; }
    void SetRedirectLimit(int32_t limit);
    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return downloadHandler_; }
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);

    // Starts the exchange; it finishes in a later HttpPump::Poll. Throws std::logic_error when the
    // request was sent before or disposed.
    WebRequestAsyncOperation& SendWebRequest();
    // Ends a request in flight as a ConnectionError "Request aborted"; nothing for one not in flight.
    void Abort();
    // Cancels a request in flight silently (it reads as done, "Request aborted", and calls no
    // handler) and releases its transfer and download handler.
    void Dispose();

    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    // Empty unless the request failed.
    const std::string& error() const { return error_; }
    // The HTTP status of the last response; 0 before one arrived.
    int64_t responseCode() const { return responseCode_; }
    float downloadProgress() const;
    float uploadProgress() const;
    uint64_t downloadedBytes() const { return downloadedBytes_; }
    uint64_t uploadedBytes() const { return uploadedBytes_; }
    // Headers of the last response; names compare case-insensitively, repeats are joined by ", ".
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // The last response's Content-Length; none when it sent none, or one that is not a whole number.
    std::optional<uint64_t> GetResponseLength() const;
    const std::vector<std::pair<std::string, std::string>>& GetResponseHeaders() const { return responseHeaders_; }
    // A redirect answer (3xx with a Location) was received, followed or not.
    bool wasRedirected() const { return wasRedirected_; }

private:
    friend class HttpPump;
    friend class WebRequestAsyncOperation;

    void RequireUnsent() const;
    bool Configure(CURL* easy);
    void FinishTransfer(int curlCode);
    void FinishWithoutTransfer();
    bool HandlerCompletesOnErrorStatus();
    void Finish(Result result, std::string error);
    void CompleteHandler(bool succeeded);
    bool StartResponse();
    void ReleaseTransfer();
    bool FollowsRedirect() const;
    bool IsRedirectAnswer() const;

    struct CurlCallbacks;
    friend struct CurlCallbacks;
    void ReadHeaderLine(std::string_view line);
    bool ReceiveBody(std::string_view bytes);

    std::string url_;
    std::string method_;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::vector<uint8_t> body_;
    int64_t timeoutMs_ = 0;
    int32_t redirectLimit_ = kDefaultRedirectLimit;
    std::shared_ptr<DownloadHandler> downloadHandler_;

    bool sent_ = false;
    bool disposed_ = false;
    bool aborted_ = false;
    std::string startError_;  // a failure found before the transfer could start
    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    std::vector<char> errorBuffer_;

    // What the current response has shown so far.
    std::string statusLine_;
    int64_t statusCode_ = 0;
    bool responseStarted_ = false;
    std::string handlerError_;
    int64_t downloadTotal_ = 0;
    int64_t downloadNow_ = 0;
    int64_t uploadTotal_ = 0;

    Result result_ = Result::InProgress;
    std::string error_;
    int64_t responseCode_ = 0;
    uint64_t downloadedBytes_ = 0;
    uint64_t uploadedBytes_ = 0;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    bool wasRedirected_ = false;

    WebRequestAsyncOperation operation_{*this};
};

}  // namespace engine
