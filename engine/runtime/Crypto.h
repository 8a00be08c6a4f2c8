#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Thin layer over OpenSSL: the cipher, digest and encoding routines the program needs.
namespace engine::crypto {

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string ToString(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// AES in CBC mode with PKCS#7 padding. The key is 16, 24 or 32 bytes, the IV 16;
// anything else throws std::invalid_argument.
Bytes AesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> plain);
// The same cipher text appended to `out`, for a caller that reuses its buffer.
void AesCbcEncryptAppend(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> plain,
                         Bytes& out);
// Empty optional when the input is not a whole number of blocks or its padding is wrong.
std::optional<Bytes> AesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> cipher);

std::array<uint8_t, 16> Md5(std::span<const uint8_t> data);
std::array<uint8_t, 20> Sha1(std::span<const uint8_t> data);

// RFC 2898 key derivation with HMAC-SHA1.
Bytes Pbkdf2HmacSha1(std::span<const uint8_t> password, std::span<const uint8_t> salt, int iterations, size_t length);

std::string Base64Encode(std::span<const uint8_t> data);
// Standard alphabet with padding; white space is ignored. Empty optional on any other character.
std::optional<Bytes> Base64Decode(std::string_view text);

std::string ToHex(std::span<const uint8_t> data, bool upper = false);

// Bytes from the operating system's secure source.
void SecureRandomBytes(std::span<uint8_t> out);

}  // namespace engine::crypto
