#pragma once

#include "engine/runtime/Crypto.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Molvek::Utils {

// The repeating 8-byte XOR scramble of downloaded text; the key is in content/settings/net.json.
class EncryptionUtils {
public:
    // Absent for no data, else the descrambled bytes as UTF-8 text.
    static std::optional<std::string> DecryptText(std::span<const uint8_t> data);
    // The key of the settings' "cipher" object: "garble", eight integers 0 to 255. Throws
    // std::runtime_error naming the member otherwise.
    static std::array<uint8_t, 8> GarbleOf(const nlohmann::json& cipher);

private:
    static engine::crypto::Bytes Convert(std::span<const uint8_t> data);
    static const std::array<uint8_t, 8>& GARBLE();
};

}  // namespace Molvek::Utils
