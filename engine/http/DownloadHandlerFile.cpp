/*
 * Streams a response body into a file and can continue a file that is already there.
 * RequestHeaders measures the file and asks for the rest, ReceiveResponse decides from the status
 * whether to append, rewrite or ignore the body, ReceiveData writes the pieces, and
 * CompleteContent closes the file. The offset measured at the start is what the later steps
 * compare the server's answer with.
 */
#include "engine/http/DownloadHandlerFile.h"

#include "engine/http/WebRequest.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

std::optional<uint64_t> ParseNumber(std::string_view text) {
    uint64_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be digits: "500" gives 500, while "500x", an empty text or a number
    // beyond 64 bits gives nullopt.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// The first byte of "bytes FIRST-LAST/TOTAL".
std::optional<uint64_t> ContentRangeStart(std::string_view value) {
    constexpr std::string_view kUnit = "bytes ";
    if (!value.starts_with(kUnit)) return std::nullopt;
    value.remove_prefix(kUnit.size());
    const size_t dash = value.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    return ParseNumber(value.substr(0, dash));
}

// The TOTAL of "bytes FIRST-LAST/TOTAL" or "bytes */TOTAL".
std::optional<uint64_t> ContentRangeTotal(std::string_view value) {
    const size_t slash = value.rfind('/');
    if (!value.starts_with("bytes ") || slash == std::string_view::npos) return std::nullopt;
    return ParseNumber(value.substr(slash + 1));
}

// Code 0 covers a transfer that has no HTTP status, such as a file URL.
bool IsContentCode(int64_t code) { return code == 0 || (code >= 200 && code < 300); }

}  // namespace

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path path, bool append)
    : path_(std::move(path)), append_(append) {}

DownloadHandlerFile::~DownloadHandlerFile() { Close(); }

std::vector<std::pair<std::string, std::string>> DownloadHandlerFile::RequestHeaders() {
    offset_ = 0;
    if (!append_) return {};
    std::error_code ec;
    const auto size = std::filesystem::file_size(path_, ec);
    // A missing or empty file has nothing to continue. The offset stays 0, which also turns off
    // the 206 and 416 handling below.
    if (ec || size == 0) return {};
    offset_ = size;
    return {{"Range", "bytes=" + std::to_string(offset_) + "-"}};
}

bool DownloadHandlerFile::ReceiveResponse(const WebRequest& request) {
    const int64_t code = request.responseCode();
    if (!IsContentCode(code)) {
        // Accept the response but swallow its body: the file is not opened, so its present content
        // survives the error.
        discard_ = true;
        return true;
    }
    resumed_ = false;
    if (code == 206 && offset_ > 0) {
        const auto range = request.GetResponseHeader("Content-Range");
        const auto start = range ? ContentRangeStart(*range) : std::nullopt;
        // A missing or unreadable Content-Range is nullopt and fails here too. With 500 bytes on
        // disk, "bytes 500-999/1000" passes and "bytes 400-999/1000" is refused, since appending
        // it would repeat 100 bytes.
        if (start != offset_)
            return Fail("The server sent a range that does not continue " + path_.string() + ": " +
                        range.value_or("no Content-Range"));
        resumed_ = true;
    }
    expected_ = -1;
    if (const auto length = request.GetResponseLength()) expected_ = static_cast<int64_t>(*length);

    std::error_code ec;
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
    file_ = std::fopen(path_.c_str(), resumed_ ? "ab" : "wb");
    if (!file_) return Fail("Cannot open " + path_.string() + ": " + std::strerror(errno));
    // Each piece goes to the file as it arrives, so an interrupted download keeps what came.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    // Unlike file_, this stays set after Close, so CompleteContent can tell whether this request
    // ever opened the file.
    opened_ = true;
    return true;
}

bool DownloadHandlerFile::CompletesOnErrorStatus(const WebRequest& request) {
    if (request.responseCode() != 416 || offset_ == 0) return false;
    const auto range = request.GetResponseHeader("Content-Range");
    if (!range || ContentRangeTotal(*range) != offset_) return false;
    resumed_ = true;  // nothing was missing
    return true;
}

bool DownloadHandlerFile::ReceiveData(std::span<const uint8_t> bytes) {
    if (discard_) return true;
    if (!file_) return Fail("Cannot write " + path_.string() + ": the file is not open");
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        return Fail("Cannot write " + path_.string() + ": " + std::strerror(errno));
    written_ += bytes.size();
    return true;
}

bool DownloadHandlerFile::CompleteContent(const WebRequest&, bool succeeded) {
    // Close before a possible removal, and keep the result, because fclose can still report a
    // failed write.
    const bool closed = Close();
    if (!succeeded) {
        if (removeFileOnAbort && opened_) {
            std::error_code ec;
            std::filesystem::remove(path_, ec);
        }
        return true;
    }
    if (!closed) return Fail("Cannot write " + path_.string() + ": " + std::strerror(errno));
    return true;
}

std::optional<float> DownloadHandlerFile::GetProgress() const {
    // Without a known, non-zero length the caller falls back to the transfer's own counts.
    if (expected_ <= 0) return std::nullopt;
    const uint64_t kept = resumed_ ? offset_ : 0;
    // With 600 bytes kept, 400 announced and 200 written, this is 800 / 1000 = 0.8.
    return static_cast<float>(static_cast<double>(kept + written_) /
                              static_cast<double>(kept + static_cast<uint64_t>(expected_)));
}

bool DownloadHandlerFile::Close() {
    if (!file_) return true;
    const bool ok = std::fclose(file_) == 0;
    // Cleared so that the destructor's Close after CompleteContent does nothing.
    file_ = nullptr;
    return ok;
}

}  // namespace engine
