/*
 * Decodes the buffered body once the transfer has succeeded and stores the texture only if
 * decoding worked, so a failed request leaves it null and a bad image turns success into a
 * processing error.
 */
#include "engine/http/DownloadHandlerTexture.h"

#include "engine/http/WebRequest.h"

namespace engine {

std::shared_ptr<Texture2D> DownloadHandlerTexture::GetContent(const WebRequest& request) {
    const auto* handler = dynamic_cast<const DownloadHandlerTexture*>(request.downloadHandler().get());
    return handler ? handler->texture() : nullptr;
}

bool DownloadHandlerTexture::CompleteContent(const WebRequest&, bool succeeded) {
    if (!succeeded) return true;
    auto texture = std::make_shared<Texture2D>();
    if (!texture->LoadImage(data())) return Fail("Received data is neither a PNG nor a JPEG image");
    texture_ = std::move(texture);
    return true;
}

}  // namespace engine
