#pragma once

#include "engine/sdk/IService.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

struct QrDecodeResult {
    std::optional<std::string> text{};  // absent when no code was read
    std::string error{};                // why, when absent

    bool ok() const { return text.has_value(); }
};

// Reads a QR code from an encoded image (a camera frame). The result arrives on a later pump.
class IQrDecoder : public IService {
public:
    virtual void Decode(std::vector<uint8_t> image, std::function<void(const QrDecodeResult&)> callback) = 0;
};

}  // namespace engine::sdk
