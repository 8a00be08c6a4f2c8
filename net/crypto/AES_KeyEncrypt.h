#pragma once

#include "engine/runtime/Crypto.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Common::Cryptography {

// AES-256-CBC with PKCS#7 padding under a key derived from a password (PBKDF2-HMAC-SHA1, 1000
// iterations). An empty salt or IV selects the built-in one (content/settings/net.json); a salt
// shorter than 8 bytes, non-Base64 text and bad padding throw.
class AES_KeyEncrypt {
public:
    static std::string Encrypt(std::string_view plainText, std::string_view password, std::string_view salt = {},
                               std::string_view initialVector = {});
    static engine::crypto::Bytes EncryptToBytes(std::string_view plainText, std::string_view password,
                                                std::string_view salt = {}, std::string_view initialVector = {});
    static engine::crypto::Bytes EncryptToBytes(std::span<const uint8_t> plainTextBytes, std::string_view password,
                                                std::string_view salt = {}, std::string_view initialVector = {});
    // Spaces count as "+"; trailing NULs are dropped.
    static std::string Decrypt(std::string_view cipherText, std::string_view password, std::string_view salt = {},
                               std::string_view initialVector = {});
    static std::string Decrypt(std::span<const uint8_t> cipherTextBytes, std::string_view password,
                               std::string_view salt = {}, std::string_view initialVector = {});

private:
    static engine::crypto::Bytes DeriveKey(std::string_view password, std::string_view salt);
};

}  // namespace Common::Cryptography
