#include "net/crypto/EncryptionUtils.h"

#include "engine/runtime/Settings.h"

#include <stdexcept>

namespace Molvek::Utils {

const std::array<uint8_t, 8>& EncryptionUtils::GARBLE() {
    static const std::array<uint8_t, 8> key = [] {
        const nlohmann::json& cipher = engine::Settings::Get("net")->value("cipher", nlohmann::json::object());
        auto it = cipher.find("garble");
        if (it == cipher.end() || !it->is_array() || it->size() != 8) {
            throw std::runtime_error("net settings lack cipher.garble, eight bytes");
        }
        std::array<uint8_t, 8> bytes{};
        for (size_t i = 0; i < bytes.size(); ++i) {
            const nlohmann::json& b = (*it)[i];
            if (!b.is_number_unsigned() || b.get<unsigned>() > 255) {
                throw std::runtime_error("net settings: cipher.garble must hold bytes");
            }
            bytes[i] = static_cast<uint8_t>(b.get<unsigned>());
        }
        return bytes;
    }();
    return key;
}

engine::crypto::Bytes EncryptionUtils::Convert(std::span<const uint8_t> data) {
    const std::array<uint8_t, 8>& garble = GARBLE();
    engine::crypto::Bytes out(data.size());
    for (size_t i = 0; i < data.size(); ++i) out[i] = data[i] ^ garble[i % garble.size()];
    return out;
}

std::optional<std::string> EncryptionUtils::DecryptText(std::span<const uint8_t> data) {
    if (data.empty()) return std::nullopt;
    return engine::crypto::ToString(Convert(data));
}

}  // namespace Molvek::Utils
