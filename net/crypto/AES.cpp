/*
 * Encrypts and decrypts with AES-CBC, on raw bytes or on Base64 text. The text overloads convert
 * and pass on to the byte overloads, which choose the key and IV and run the cipher. The built-in
 * key and IV are loaded once and shared between calls.
 */
#include "net/crypto/AES.h"

#include "net/crypto/CipherSettings.h"

#include <algorithm>
#include <stdexcept>

namespace Common::Cryptography {

namespace {

using engine::crypto::AsBytes;
using engine::crypto::Bytes;

struct Defaults {
    Bytes _initVectorBytes;
    Bytes _keyBytes;
};

// Byte overloads call this even when the caller gives both key and IV, so both settings must be
// present. If loading throws, the static stays unset and the next call tries again.
const Defaults& Builtin() {
    static const Defaults defaults{CipherSettingBytes("initVector"), CipherSettingBytes("key")};
    return defaults;
}

// The characters themselves are the bytes, with no hex or Base64 decoding: a 16-character ASCII
// key gives 16 bytes.
Bytes Select(std::string_view given, const Bytes& fallback) {
    return given.empty() ? fallback : Bytes(given.begin(), given.end());
}

}  // namespace

std::string AES::Encrypt(std::string_view plainText, std::string_view key, std::string_view initialVector) {
    return engine::crypto::Base64Encode(EncryptToBytes(plainText, key, initialVector));
}

Bytes AES::EncryptToBytes(std::string_view plainText, std::string_view key, std::string_view initialVector) {
    return EncryptToBytes(AsBytes(plainText), key, initialVector);
}

Bytes AES::EncryptToBytes(std::span<const uint8_t> plainTextBytes, std::string_view key,
                          std::string_view initialVector) {
    return engine::crypto::AesCbcEncrypt(Select(key, Builtin()._keyBytes),
                                         Select(initialVector, Builtin()._initVectorBytes), plainTextBytes);
}

std::string AES::Decrypt(std::string_view cipherText, std::string_view key, std::string_view initialVector) {
    std::string text(cipherText);
    std::replace(text.begin(), text.end(), ' ', '+');
    const std::optional<Bytes> bytes = engine::crypto::Base64Decode(text);
    if (!bytes) throw std::invalid_argument("AES.Decrypt: the cipher text is not Base64");
    std::string plain = Decrypt(std::span<const uint8_t>(*bytes), key, initialVector);
    // For "ab" and two NULs the last other character is at 1, so erasing starts at 2. With nothing
    // but NULs the search gives npos, and npos + 1 wraps to 0, which empties the text. The byte
    // overload keeps trailing NULs.
    plain.erase(plain.find_last_not_of('\0') + 1);
    return plain;
}

std::string AES::Decrypt(std::span<const uint8_t> cipherTextBytes, std::string_view key,
                         std::string_view initialVector) {
    const std::optional<Bytes> plain = engine::crypto::AesCbcDecrypt(
        Select(key, Builtin()._keyBytes), Select(initialVector, Builtin()._initVectorBytes), cipherTextBytes);
    if (!plain) throw std::runtime_error("AES.Decrypt: the cipher text is not whole blocks or its padding is wrong");
    return engine::crypto::ToString(*plain);
}

}  // namespace Common::Cryptography
