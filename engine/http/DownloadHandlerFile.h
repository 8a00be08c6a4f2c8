#pragma once

#include "engine/http/DownloadHandler.h"

#include <cstdio>
#include <filesystem>

namespace engine {

// Writes the body to a file while it arrives. With `append`, an existing file is taken as the
// start of the content: the request asks for the rest ("Range: bytes=N-") and a partial answer
// (206) is appended; a server that sends the whole content (200) rewrites the file from the start.
// An error response never touches the file, so a partial download stays resumable; "416 Range Not
// Satisfiable" for a range that starts at the content's end means the file is already complete.
class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path path, bool append = false);
    ~DownloadHandlerFile() override;
    DownloadHandlerFile(const DownloadHandlerFile&) = delete;
    DownloadHandlerFile& operator=(const DownloadHandlerFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Delete what was written when the request fails or is aborted.
    bool removeFileOnAbort = false;

    // Bytes that were in the file when the request was sent and that the download continued.
    uint64_t resumedFrom() const { return resumed_ ? offset_ : 0; }
    // Bytes now in the file: the kept part and what this request wrote.
    uint64_t fileLength() const { return (resumed_ ? offset_ : 0) + written_; }

protected:
    std::vector<std::pair<std::string, std::string>> RequestHeaders() override;
    bool ReceiveResponse(const WebRequest& request) override;
    bool CompletesOnErrorStatus(const WebRequest& request) override;
    bool ReceiveData(std::span<const uint8_t> bytes) override;
    bool CompleteContent(const WebRequest& request, bool succeeded) override;
    std::optional<float> GetProgress() const override;

private:
    bool Close();

    std::filesystem::path path_;
    bool append_;
    uint64_t offset_ = 0;   // file length when the request was sent (append only)
    bool resumed_ = false;  // the response continues the file
    bool discard_ = false;  // the response is not content (an error or a redirect)
    bool opened_ = false;
    std::FILE* file_ = nullptr;
    uint64_t written_ = 0;
    int64_t expected_ = -1;  // length of this response's body, when announced
};

}  // namespace engine
