/*
 * Collects a response body in a vector that is emptied when a response begins and extended by each
 * piece, and gives the base handler its default data() and text().
 */
#include "engine/http/DownloadHandlerBuffer.h"

#include "engine/http/WebRequest.h"

#include <algorithm>

namespace engine {

const std::vector<uint8_t>& DownloadHandler::data() const {
    // data() returns a reference, so the empty default has to outlive the call.
    static const std::vector<uint8_t> kEmpty;
    return kEmpty;
}

std::string DownloadHandler::text() const {
    const auto& bytes = data();
    return {bytes.begin(), bytes.end()};
}

std::string DownloadHandlerBuffer::GetContent(const WebRequest& request) {
    const auto* buffer = dynamic_cast<const DownloadHandlerBuffer*>(request.downloadHandler().get());
    return buffer ? buffer->text() : std::string();
}

bool DownloadHandlerBuffer::ReceiveResponse(const WebRequest& request) {
    data_.clear();
    // Reserve for the announced length, within reason: the header is the peer's word only.
    constexpr uint64_t kReserveLimit = 16u << 20;
    if (const auto length = request.GetResponseLength()) {
        // An announced 1 GiB reserves 16 MiB; the vector grows past that as bytes arrive.
        data_.reserve(static_cast<size_t>(std::min(*length, kReserveLimit)));
    }
    return true;
}

bool DownloadHandlerBuffer::ReceiveData(std::span<const uint8_t> bytes) {
    data_.insert(data_.end(), bytes.begin(), bytes.end());
    return true;
}

}  // namespace engine
