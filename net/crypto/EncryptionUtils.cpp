/*
 * Unscrambles data by XOR with an eight-byte key from the settings. DecryptText passes its input
 * through Convert, which takes the key from GARBLE; that loads it once through GarbleOf, where its
 * shape and range are checked.
 */
#include "net/crypto/EncryptionUtils.h"

#include "engine/runtime/CheckedJson.h"
#include "engine/runtime/Settings.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Molvek::Utils {

std::array<uint8_t, 8> EncryptionUtils::GarbleOf(const nlohmann::json& cipher) {
    auto it = cipher.find("garble");
    if (it == cipher.end() || !it->is_array() || it->size() != 8) {
        throw std::runtime_error("net settings lack cipher.garble, eight bytes");
    }
    std::array<uint8_t, 8> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Read in range, so that a larger number is refused rather than wrapped into a byte.
        try {
            bytes[i] = engine::checkedjson::Read<uint8_t>((*it)[i]);
        } catch (const nlohmann::json::exception& error) {
            // The index points to the bad entry: 256 in third place is reported as
            // cipher.garble[2].
            throw std::runtime_error("net settings: cipher.garble[" + std::to_string(i) +
                                     "] must be a byte, 0 to 255: " + error.what());
        }
    }
    return bytes;
}

const std::array<uint8_t, 8>& EncryptionUtils::GARBLE() {
    static const std::array<uint8_t, 8> key =
        GarbleOf(engine::Settings::Get("net")->value("cipher", nlohmann::json::object()));
    return key;
}

engine::crypto::Bytes EncryptionUtils::Convert(std::span<const uint8_t> data) {
    const std::array<uint8_t, 8>& garble = GARBLE();
    engine::crypto::Bytes out(data.size());
    // The key restarts every eight bytes, so byte 9 uses garble[1]. XOR undoes itself, so the same
    // pass would also scramble.
    for (size_t i = 0; i < data.size(); ++i) out[i] = data[i] ^ garble[i % garble.size()];
    return out;
}

std::optional<std::string> EncryptionUtils::DecryptText(std::span<const uint8_t> data) {
    // Returns before the key is needed, so empty data never reads the settings.
    if (data.empty()) return std::nullopt;
    return engine::crypto::ToString(Convert(data));
}

}  // namespace Molvek::Utils
