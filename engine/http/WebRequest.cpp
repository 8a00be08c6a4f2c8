/*
 * Carries one HTTP exchange from setup to result on a libcurl easy handle. SendWebRequest
 * configures the handle and gives it to HttpPump; libcurl's callbacks then feed header lines and
 * body pieces to the request, which passes the content on to its download handler. When the
 * transfer ends, the pump calls FinishTransfer, which picks the result and closes the handler
 * through Finish. A failed start and an abort outside a transfer callback go through the pump's
 * queue instead, so their completion handlers run from Poll as well. The setters work only until
 * the request is sent.
 */
#include "engine/http/WebRequest.h"

#include "engine/http/DownloadHandlerBuffer.h"
#include "engine/http/DownloadHandlerTexture.h"
#include "engine/http/HttpPump.h"
#include "engine/http/WebForm.h"
#include "engine/runtime/Ascii.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view kWebRequestLog = "WebRequest";

// Folds ASCII letters only, independent of the locale. The four-iterator std::equal also compares
// lengths, so a prefix does not match.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// A CR or LF inside a method or header would end its line early and make the rest a line of its
// own.
bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// `detail` must not be null. It is appended where the fixed text alone says little about the
// cause.
std::string TransferErrorText(CURLcode code, const char* detail) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve destination host";
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
        case CURLE_URL_MALFORMAT: return "Malformed URL";
        case CURLE_UNSUPPORTED_PROTOCOL: return "Unsupported protocol";
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE: return std::string("Unable to complete SSL connection: ") + detail;
        case CURLE_GOT_NOTHING: return "Received no data in response";
        case CURLE_SEND_ERROR: return "Failed to send data";
        case CURLE_RECV_ERROR:
        case CURLE_PARTIAL_FILE: return std::string("Failed to receive data: ") + detail;
        default: return std::string("Unknown Error: ") + detail;
    }
}

}  // namespace

// ---- WebRequestAsyncOperation ----

void WebRequestAsyncOperation::CompletedList::Add(Handler handler) {
    // A handler added after completion runs at once, so a late subscriber still gets its call; on
    // a disposed request it is dropped.
    if (!handler || owner_.request_.disposed_) return;
    if (owner_.ran_) {
        owner_.Run(handler);
        return;
    }
    handlers_.push_back(std::move(handler));
}

bool WebRequestAsyncOperation::CompletedList::Remove(const Handler& handler) {
    // Searches from the back, so of several equal handlers the one added last goes.
    for (size_t i = handlers_.size(); i-- > 0;) {
        if (handlers_[i] == handler) {
            handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

bool WebRequestAsyncOperation::isDone() const { return request_.isDone(); }

float WebRequestAsyncOperation::progress() const { return request_.downloadProgress(); }

void WebRequestAsyncOperation::RunCompleted() {
    if (ran_) return;
    // Set before the handlers run: one that adds another handler then has it called at once
    // instead of stored in a list nobody will run again.
    ran_ = true;
    // The loop walks its own list, because a handler may dispose the request, which clears
    // handlers_.
    const std::vector<Handler> handlers = std::move(completed.handlers_);
    completed.handlers_.clear();
    for (const Handler& handler : handlers) Run(handler);
}

void WebRequestAsyncOperation::Run(const Handler& handler) {
    // Contained one by one, so a handler that throws is logged and the next ones still run.
    if (std::optional<std::string> failure = Contain([&] { handler(*this); }))
        Log::Error(kWebRequestLog, "A completion handler of " + request_.url() + " threw: " + *failure);
}

// ---- libcurl callbacks ----

struct WebRequest::CurlCallbacks {
    static size_t Header(char* data, size_t size, size_t count, void* self) {
        const size_t n = size * count;
        // A header line cannot fail the transfer: libcurl is told that all n bytes were taken.
        static_cast<WebRequest*>(self)->ReadHeaderLine({data, n});
        return n;
    }
    static size_t Body(char* data, size_t size, size_t count, void* self) {
        const size_t n = size * count;
        // The error value makes libcurl end the transfer. FinishTransfer then finds the real
        // reason in handlerError_ or aborted_.
        return static_cast<WebRequest*>(self)->ReceiveBody({data, n}) ? n : CURL_WRITEFUNC_ERROR;
    }
    static int Progress(void* self, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t uploadTotal,
                        curl_off_t uploadNow) {
        auto* request = static_cast<WebRequest*>(self);
        request->downloadTotal_ = downloadTotal;
        request->downloadNow_ = downloadNow;
        request->uploadTotal_ = uploadTotal;
        request->uploadedBytes_ = static_cast<uint64_t>(std::max<curl_off_t>(uploadNow, 0));
        // A non-zero return stops the transfer; an abort made inside a callback takes effect here
        // or at the next body piece.
        return request->aborted_ ? 1 : 0;
    }
};

// ---- WebRequest ----

std::shared_ptr<WebRequest> WebRequest::Create(std::string url, std::string method) {
    // The pump reaches finished requests through weak_from_this, so a request must be owned by a
    // shared_ptr for its completion handlers to run.
    return std::make_shared<WebRequest>(Passkey{}, std::move(url), std::move(method));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    auto request = Create(std::move(url), "GET");
    request->downloadHandler_ = std::make_shared<DownloadHandlerBuffer>();
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::vector<uint8_t> body, std::string contentType) {
    auto request = Create(std::move(url), "POST");
    request->SetUploadData(std::move(body), std::move(contentType));
    request->downloadHandler_ = std::make_shared<DownloadHandlerBuffer>();
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view body, std::string contentType) {
    return Post(std::move(url), std::vector<uint8_t>(body.begin(), body.end()), std::move(contentType));
}

std::shared_ptr<WebRequest> WebRequest::PostForm(std::string url, const WebForm& form) {
    return Post(std::move(url), form.data(), form.contentType());
}

// No download handler is set, since an answer to HEAD has no body.
std::shared_ptr<WebRequest> WebRequest::Head(std::string url) { return Create(std::move(url), "HEAD"); }

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto request = Create(std::move(url), "GET");
    request->downloadHandler_ = std::make_shared<DownloadHandlerTexture>();
    return request;
}

std::string_view WebRequest::ResultName(Result result) {
    switch (result) {
        case Result::InProgress: return "InProgress";
        case Result::Success: return "Success";
        case Result::ConnectionError: return "ConnectionError";
        case Result::ProtocolError: return "ProtocolError";
        case Result::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

std::string WebRequest::EscapeURL(std::string_view text) { return WebForm::Escape(text); }

WebRequest::WebRequest(Passkey, std::string url, std::string method)
    : url_(std::move(url)), method_(std::move(method)) {}

// The pump holds raw pointers to requests in flight or queued; Dispose takes this one out before
// its memory goes.
WebRequest::~WebRequest() { Dispose(); }

void WebRequest::RequireUnsent() const {
    // libcurl keeps a pointer into body_ during the transfer, so replacing the body then would
    // leave it reading freed memory.
    if (sent_ || disposed_) throw std::logic_error("WebRequest cannot change after it was sent: " + url_);
}

void WebRequest::SetMethod(std::string method) {
    RequireUnsent();
    // The method stands on the request line, where a space separates the parts.
    if (method.empty() || HasLineBreak(method) || method.find(' ') != std::string::npos)
        throw std::invalid_argument("Invalid HTTP method: " + method);
    method_ = std::move(method);
}

void WebRequest::SetUrl(std::string url) {
    RequireUnsent();
    url_ = std::move(url);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    RequireUnsent();
    if (name.empty() || HasLineBreak(name) || name.find(':') != std::string::npos)
        throw std::invalid_argument("Invalid header name: " + name);
    if (HasLineBreak(value)) throw std::invalid_argument("Invalid value for header " + name);
    // A second value for a name replaces the first, whatever the case: "content-type" overwrites
    // "Content-Type", and the first spelling stays.
    for (auto& [existing, existingValue] : requestHeaders_) {
        if (EqualsIgnoreCase(existing, name)) {
            existingValue = std::move(value);
            return;
        }
    }
    requestHeaders_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    for (const auto& [existing, value] : requestHeaders_)
        if (EqualsIgnoreCase(existing, name)) return value;
    return std::nullopt;
}

void WebRequest::SetUploadData(std::vector<uint8_t> body, std::string contentType) {
    RequireUnsent();
    body_ = std::move(body);
    // An empty type leaves an existing header alone; if there is none, Configure supplies a
    // default for the body.
    if (!contentType.empty()) SetRequestHeader("Content-Type", std::move(contentType));
}

void WebRequest::SetTimeout(int32_t seconds) {
    if (seconds < 0) throw std::invalid_argument("A time-out cannot be negative");
    // Widened before multiplying: 3,000,000 seconds are 3,000,000,000 ms, more than an int32_t
    // holds.
    SetTimeoutMilliseconds(int64_t{seconds} * 1000);
}

void WebRequest::SetTimeoutMilliseconds(int64_t milliseconds) {
    RequireUnsent();
    if (milliseconds < 0) throw std::invalid_argument("A time-out cannot be negative");
    timeoutMs_ = milliseconds;
}

// 0 follows no redirect, a positive limit is the number allowed, and a negative one is passed to
// libcurl as -1, which means no limit.
void WebRequest::SetRedirectLimit(int32_t limit) {
    RequireUnsent();
    redirectLimit_ = limit;
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    RequireUnsent();
    downloadHandler_ = std::move(handler);
}

WebRequestAsyncOperation& WebRequest::SendWebRequest() {
    if (disposed_) throw std::logic_error("WebRequest was disposed: " + url_);
    if (sent_) throw std::logic_error("WebRequest has already been sent: " + url_);
    // Set before anything can fail, so a request whose start failed counts as sent and cannot be
    // sent again.
    sent_ = true;
    HttpPump& pump = HttpPump::Instance();
    easy_ = pump.AcquireHandle();
    if (!easy_) {
        startError_ = "Cannot create a transfer";
    } else if (!Configure(easy_)) {
        ReleaseTransfer();
    } else if (!pump.Start(*this, easy_)) {
        startError_ = "Cannot start the transfer";
        ReleaseTransfer();
    }
    // A failed start is not thrown. The next Poll finishes the request with startError_, which
    // gives the caller time to add completion handlers to the returned operation.
    if (!startError_.empty()) pump.Queue(*this);
    return operation_;
}

// Returns false only with startError_ set, which is what makes SendWebRequest queue the request.
// The caller releases the handle and whatever part of the header list was built.
bool WebRequest::Configure(CURL* easy) {
    // Works on a copy, so headers added for the transfer do not show up in GetRequestHeader.
    std::vector<std::pair<std::string, std::string>> headers = requestHeaders_;
    if (downloadHandler_) {
        std::optional<std::string> failure = Contain([&] {
            for (auto& [name, value] : downloadHandler_->RequestHeaders()) {
                const bool givenByCaller = std::any_of(headers.begin(), headers.end(),
                                                       [&](const auto& h) { return EqualsIgnoreCase(h.first, name); });
                // A header the caller set wins over the handler's header of the same name.
                if (!givenByCaller) headers.emplace_back(std::move(name), std::move(value));
            }
        });
        if (failure) {
            startError_ = "The download handler failed: " + *failure;
            return false;
        }
    }
    // Raw bytes unless the caller said otherwise (libcurl would call them a form).
    const bool sendsBody = method_ == "POST" || !body_.empty();
    if (sendsBody && !GetRequestHeader("Content-Type"))
        headers.emplace_back("Content-Type", "application/octet-stream");
    // No "Expect: 100-continue" round trip before a body.
    headers.emplace_back("Expect", "");
    for (const auto& [name, value] : headers) {
        // curl drops a header given as "Name:"; "Name;" sends it with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // On failure curl_slist_append returns null and leaves the old list intact, so headerList_
        // is replaced only on success and can still be freed.
        curl_slist* grown = curl_slist_append(headerList_, line.c_str());
        if (!grown) {
            startError_ = "Out of memory for request headers";
            return false;
        }
        headerList_ = grown;
    }

    // libcurl writes its message here while the transfer runs. A first byte still zero tells
    // FinishTransfer that there is no detail.
    errorBuffer_.assign(CURL_ERROR_SIZE, '\0');
    bool ok = true;
    const auto set = [&](CURLoption option, auto value) {
        // The call stands left of &&, so later options are still set after a failure, and one
        // failure keeps ok false.
        ok = curl_easy_setopt(easy, option, value) == CURLE_OK && ok;
    };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_ERRORBUFFER, errorBuffer_.data());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROXY, "");  // never a proxy from the environment
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTPHEADER, headerList_);
    if (method_ == "GET") {
        set(CURLOPT_HTTPGET, 1L);
    } else if (method_ == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else {
        // CURLOPT_POSTFIELDS makes the request a POST, and the custom name replaces only the verb:
        // a PUT with a body is sent that way, a DELETE without one as a renamed GET.
        if (method_ != "POST") set(CURLOPT_CUSTOMREQUEST, method_.c_str());
        // libcurl does not copy the body, so body_ has to stay unchanged until the transfer ends.
        // An empty vector may have a null data(), hence the "" that still marks an empty body.
        if (sendsBody) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
            set(CURLOPT_POSTFIELDS, body_.empty() ? "" : reinterpret_cast<const char*>(body_.data()));
        }
    }
    set(CURLOPT_FOLLOWLOCATION, redirectLimit_ != 0 ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, static_cast<long>(redirectLimit_ < 0 ? -1 : redirectLimit_));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs_));
    // Without a timeout of its own a transfer may run as long as it needs, but one that has moved
    // no byte for 30 s has stalled: it fails, so no wait on it lasts for good.
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, 30L);
    set(CURLOPT_HEADERFUNCTION, &CurlCallbacks::Header);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &CurlCallbacks::Body);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_XFERINFOFUNCTION, &CurlCallbacks::Progress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_NOPROGRESS, 0L);
    if (!ok) startError_ = "Cannot configure the transfer for " + url_;
    return ok;
}

void WebRequest::ReadHeaderLine(std::string_view line) {
    line = Trim(line);
    if (line.starts_with("HTTP/")) {
        // A new response (an interim one, a redirect or the final one): forget the previous one.
        statusLine_ = line;
        responseHeaders_.clear();
        statusCode_ = 0;
        const size_t space = line.find(' ');
        if (space != std::string_view::npos) {
            // In "HTTP/1.1 404 Not Found" the first space is at 8, so this takes "404". Text that
            // is no number leaves statusCode_ at 0.
            const std::string_view code = line.substr(space + 1, 3);
            std::from_chars(code.data(), code.data() + code.size(), statusCode_);
        }
        responseCode_ = statusCode_;
        return;
    }
    const size_t colon = line.find(':');
    // Skips the blank line that ends the headers and lines without a colon.
    if (line.empty() || colon == std::string_view::npos) return;
    // Splits at the first colon only: "X-Time: 10:20" gives "X-Time" and "10:20". Repeated headers
    // are kept apart here and joined by GetResponseHeader.
    responseHeaders_.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
}

bool WebRequest::FollowsRedirect() const { return redirectLimit_ != 0; }

bool WebRequest::IsRedirectAnswer() const {
    // 304 answers a conditional request and leads nowhere; a 3xx without Location gives no target
    // to follow.
    return statusCode_ >= 300 && statusCode_ < 400 && statusCode_ != 304 && GetResponseHeader("Location").has_value();
}

bool WebRequest::StartResponse() {
    // Set before the hook runs, so the handler sees ReceiveResponse at most once, even if it
    // refuses or throws.
    responseStarted_ = true;
    if (!downloadHandler_) return true;
    bool accepted = false;
    if (std::optional<std::string> failure = Contain([&] { accepted = downloadHandler_->ReceiveResponse(*this); })) {
        handlerError_ = *failure;
    } else if (accepted) {
        return true;
    } else {
        handlerError_ = downloadHandler_->error();
    }
    // The text must not be empty, because FinishTransfer recognises a handler failure by
    // handlerError_ having content.
    if (handlerError_.empty()) handlerError_ = "The download handler refused the response";
    return false;
}

bool WebRequest::ReceiveBody(std::string_view bytes) {
    if (aborted_) return false;
    // The body of a redirect that is being followed is nobody's content.
    if (FollowsRedirect() && IsRedirectAnswer()) return true;
    // The first piece of real content opens the response. A body-less success gets the same call
    // from Finish.
    if (!responseStarted_ && !StartResponse()) return false;
    downloadedBytes_ += bytes.size();
    if (!downloadHandler_) return true;
    bool accepted = false;
    if (std::optional<std::string> failure = Contain([&] {
            accepted = downloadHandler_->ReceiveData({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        })) {
        handlerError_ = *failure;
    } else if (accepted) {
        return true;
    } else {
        handlerError_ = downloadHandler_->error();
    }
    if (handlerError_.empty()) handlerError_ = "The download handler refused the data";
    return false;
}

// Reads everything it needs from the easy handle before ReleaseTransfer, which gives the handle
// back to the pump to be reset or destroyed.
void WebRequest::FinishTransfer(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    // A status of 0 means libcurl saw no response code, so the value from the header lines stays.
    if (curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status != 0) responseCode_ = status;
    char* effective = nullptr;
    if (curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) url_ = effective;
    long redirects = 0;
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_COUNT, &redirects);
    // A redirect answer that was not followed counts as well.
    wasRedirected_ = redirects > 0 || IsRedirectAnswer();
    curl_off_t uploaded = 0;
    if (curl_easy_getinfo(easy_, CURLINFO_SIZE_UPLOAD_T, &uploaded) == CURLE_OK && uploaded > 0)
        uploadedBytes_ = static_cast<uint64_t>(uploaded);
    const std::string detail =
        errorBuffer_.empty() || errorBuffer_[0] == '\0' ? curl_easy_strerror(code) : errorBuffer_.data();
    ReleaseTransfer();

    // The order matters: a refusing handler and an abort also make libcurl report an error code,
    // so both are tested before that code to keep the true cause.
    if (!handlerError_.empty()) {
        Finish(Result::DataProcessingError, handlerError_);
    } else if (aborted_) {
        Finish(Result::ConnectionError, "Request aborted");
    } else if (code != CURLE_OK) {
        Finish(Result::ConnectionError, TransferErrorText(code, detail.c_str()));
    } else if (responseCode_ >= 400 && !HandlerCompletesOnErrorStatus()) {
        // The error is the whole status line, such as "HTTP/1.1 404 Not Found"; the bare number
        // serves when there is none.
        Finish(Result::ProtocolError, statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_);
    } else if (!FollowsRedirect() && IsRedirectAnswer()) {
        // With a limit of 0 libcurl returns the 3xx as a normal end, so the limit is reported here
        // with the same text as CURLE_TOO_MANY_REDIRECTS.
        Finish(Result::ConnectionError, "Redirect limit exceeded");
    } else {
        Finish(Result::Success, {});
    }
}

bool WebRequest::HandlerCompletesOnErrorStatus() {
    if (!downloadHandler_) return false;
    bool completes = false;
    // If the hook throws, completes stays false and the status remains a protocol error.
    Contain([&] { completes = downloadHandler_->CompletesOnErrorStatus(*this); });
    return completes;
}

void WebRequest::FinishWithoutTransfer() {
    Finish(Result::ConnectionError, aborted_ ? std::string("Request aborted") : startError_);
}

void WebRequest::Finish(Result result, std::string error) {
    // A success without a body has not opened the response yet; this lets a file handler, for
    // example, create its empty file.
    if (result == Result::Success && !responseStarted_ && !StartResponse()) {
        result = Result::DataProcessingError;
        error = handlerError_;
    }
    // CompleteContent is skipped for a handler already marked done. It is called after failures
    // too, so the handler can release what it holds.
    if (downloadHandler_ && !downloadHandler_->isDone_) {
        const bool succeeded = result == Result::Success;
        std::string failure;
        if (std::optional<std::string> thrown = Contain([&] {
                if (!downloadHandler_->CompleteContent(*this, succeeded)) failure = downloadHandler_->error();
            })) {
            failure = *thrown;
        }
        downloadHandler_->isDone_ = true;
        // A handler's complaint turns only a success into a failure; an earlier error keeps its
        // own result and text.
        if (succeeded && !failure.empty()) {
            result = Result::DataProcessingError;
            error = std::move(failure);
        }
    }
    // Stored after the hooks, so CompleteContent does not find the new outcome in the request yet.
    error_ = std::move(error);
    result_ = result;
}

// The easy handle must have left the multi handle first, by Cancel or in Poll. Nulling both
// pointers makes a second call harmless, and the header list is freed after the handle that used
// it was reset or destroyed.
void WebRequest::ReleaseTransfer() {
    if (easy_) {
        HttpPump::Instance().ReleaseHandle(easy_);
        easy_ = nullptr;
    }
    if (headerList_) {
        curl_slist_free_all(headerList_);
        headerList_ = nullptr;
    }
}

void WebRequest::Abort() {
    // Without effect before sending, after the end or a second time.
    if (!sent_ || isDone() || aborted_) return;
    aborted_ = true;
    HttpPump& pump = HttpPump::Instance();
    // Inside a transfer callback the transfer stops itself (the callbacks see aborted_).
    if (pump.performing_) return;
    // Cancel looks the transfer up by easy_, so it comes before ReleaseTransfer clears it. It also
    // removes a queued entry, after which Queue adds one, and the next Poll finishes the request.
    pump.Cancel(*this);
    ReleaseTransfer();
    pump.Queue(*this);
}

void WebRequest::Dispose() {
    if (disposed_) return;
    // Set first: a repeated call returns at once, and Poll runs no completion handlers for a
    // disposed request.
    disposed_ = true;
    operation_.completed.handlers_.clear();
    if (sent_ && !isDone()) {
        HttpPump::Instance().Cancel(*this);
        ReleaseTransfer();
        aborted_ = true;
        // Finishes right here instead of in the next Poll, so that the download handler can still
        // close its content before it is dropped below.
        Finish(Result::ConnectionError, "Request aborted");
    }
    downloadHandler_.reset();
}

float WebRequest::downloadProgress() const {
    // Done means 1 even for a failed request; the result tells the two apart.
    if (isDone()) return 1.0f;
    // The handler's own figure comes first: a resumed file counts the bytes it already had, which
    // libcurl's totals leave out.
    if (downloadHandler_)
        if (const auto progress = downloadHandler_->GetProgress()) return std::clamp(*progress, 0.0f, 1.0f);
    // An unknown length reads as 0 and is kept out of the division; 50 of 200 bytes give 0.25.
    if (downloadTotal_ <= 0) return 0.0f;
    return std::clamp(static_cast<float>(static_cast<double>(downloadNow_) / static_cast<double>(downloadTotal_)), 0.0f,
                      1.0f);
}

float WebRequest::uploadProgress() const {
    if (isDone()) return 1.0f;
    if (uploadTotal_ <= 0) return 0.0f;
    return std::clamp(static_cast<float>(static_cast<double>(uploadedBytes_) / static_cast<double>(uploadTotal_)), 0.0f,
                      1.0f);
}

// Values of a repeated header are joined in order of arrival, "a" and "b" to "a, b". nullopt means
// the header is absent, unlike one with an empty value.
std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    std::optional<std::string> joined;
    for (const auto& [existing, value] : responseHeaders_) {
        if (!EqualsIgnoreCase(existing, name)) continue;
        if (joined) {
            *joined += ", ";
            *joined += value;
        } else {
            joined = value;
        }
    }
    return joined;
}

std::optional<uint64_t> WebRequest::GetResponseLength() const {
    const std::optional<std::string> text = GetResponseHeader("Content-Length");
    if (!text || text->empty()) return std::nullopt;
    uint64_t length = 0;
    const char* end = text->data() + text->size();
    const auto [at, error] = std::from_chars(text->data(), end, length);
    // Only a plain number counts: two Content-Length headers join to "5, 5" and give nullopt, as
    // does a value beyond 64 bits.
    if (error != std::errc() || at != end) return std::nullopt;
    return length;
}

}  // namespace engine
