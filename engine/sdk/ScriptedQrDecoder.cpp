/*
 * Builds and reads make-believe code images, in which a short text mark followed by the content
 * stands for a picture.
 */
#include "engine/sdk/ScriptedQrDecoder.h"

namespace engine::sdk {

namespace {

constexpr std::string_view kMark = "QR:";

}  // namespace

std::vector<uint8_t> ScriptedQrDecoder::ImageOf(std::string_view text) {
    // ImageOf("abc") gives the six bytes of "QR:abc", which Decode turns back into "abc".
    std::string bytes = std::string(kMark) + std::string(text);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

void ScriptedQrDecoder::Decode(std::vector<uint8_t> image, std::function<void(const QrDecodeResult&)> callback) {
    Record("Decode", {std::to_string(image.size())});
    QrDecodeResult fallback = Failure(image.empty() ? "The image is empty." : "No code found.");
    std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
    // An image holding just the mark succeeds with an empty text, unlike an empty image, which
    // fails.
    if (bytes.starts_with(kMark)) fallback = Text(std::string(bytes.substr(kMark.size())));
    Post([result = results.Next(fallback), callback = std::move(callback)] { CallIfSet(callback, result); });
}

}  // namespace engine::sdk
