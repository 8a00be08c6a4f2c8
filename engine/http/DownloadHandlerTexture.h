#pragma once

#include "engine/http/DownloadHandlerBuffer.h"
#include "engine/render/Texture2D.h"

#include <memory>

namespace engine {

// Keeps the body and reads it as a PNG or JPEG texture; a successful response whose body is
// neither fails the request as a processing error.
class DownloadHandlerTexture : public DownloadHandlerBuffer {
public:
    // The texture of a finished, successful request; null otherwise.
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

    static std::shared_ptr<Texture2D> GetContent(const WebRequest& request);

protected:
    bool CompleteContent(const WebRequest& request, bool succeeded) override;

private:
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
