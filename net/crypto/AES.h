#pragma once

#include "engine/runtime/Crypto.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Common::Cryptography {

// AES-CBC with PKCS#7 padding under a fixed key and IV (content/settings/net.json), or under the
// caller's key and IV text (16, 24 or 32 key bytes; 16 IV bytes). An empty key or IV selects the
// built-in one. Bad lengths, non-Base64 text and bad padding throw.
class AES {
public:
    static std::string Encrypt(std::string_view plainText, std::string_view key = {},
                               std::string_view initialVector = {});
    static engine::crypto::Bytes EncryptToBytes(std::string_view plainText, std::string_view key = {},
                                                std::string_view initialVector = {});
    static engine::crypto::Bytes EncryptToBytes(std::span<const uint8_t> plainTextBytes, std::string_view key = {},
                                                std::string_view initialVector = {});
    // Spaces count as "+" (Base64 that came through a URL query); trailing NULs are dropped.
    static std::string Decrypt(std::string_view cipherText, std::string_view key = {},
                               std::string_view initialVector = {});
    static std::string Decrypt(std::span<const uint8_t> cipherTextBytes, std::string_view key = {},
                               std::string_view initialVector = {});
};

}  // namespace Common::Cryptography
