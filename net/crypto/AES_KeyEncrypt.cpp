/*
 * Encrypts and decrypts with AES-CBC under a key worked out from a password. The text overloads
 * handle Base64 and hand over to the byte overloads, which call DeriveKey and InitVector before
 * running the cipher. Decryption derives the key anew, so it needs the same password, salt and IV
 * that encryption had.
 */
#include "net/crypto/AES_KeyEncrypt.h"

#include "net/crypto/CipherSettings.h"

#include <algorithm>
#include <stdexcept>

namespace Common::Cryptography {

namespace {

using engine::crypto::AsBytes;
using engine::crypto::Bytes;

// The iteration count and key size both shape the derived key; changing either makes existing
// cipher text undecryptable.
constexpr int kIterations = 1000;
constexpr size_t kKeySize = 32;
constexpr size_t kMinSaltSize = 8;

struct Defaults {
    Bytes _saltBytes;
    Bytes _initVectorBytes;
    Bytes _keyBytes;  // kept beside the others; the key always comes from the password
};

// Loads all three values together, so a missing "key" throws here although no key is taken from
// it.
const Defaults& Builtin() {
    static const Defaults defaults{CipherSettingBytes("salt"), CipherSettingBytes("initVector"),
                                   CipherSettingBytes("key")};
    return defaults;
}

// Settings are read only for an empty argument; a call with its own salt and IV never touches
// them.
Bytes InitVector(std::string_view given) {
    return given.empty() ? Builtin()._initVectorBytes : Bytes(given.begin(), given.end());
}

}  // namespace

// Nothing is cached, so each call pays for the full derivation. SHA-1 yields 20 bytes, so a
// 32-byte key takes two blocks of 1000 iterations each.
Bytes AES_KeyEncrypt::DeriveKey(std::string_view password, std::string_view salt) {
    const Bytes saltBytes = salt.empty() ? Builtin()._saltBytes : Bytes(salt.begin(), salt.end());
    // Checked after the choice, so the built-in salt must meet the minimum too.
    if (saltBytes.size() < kMinSaltSize)
        throw std::invalid_argument("AES_KeyEncrypt: the salt must be at least 8 bytes");
    return engine::crypto::Pbkdf2HmacSha1(AsBytes(password), saltBytes, kIterations, kKeySize);
}

std::string AES_KeyEncrypt::Encrypt(std::string_view plainText, std::string_view password, std::string_view salt,
                                    std::string_view initialVector) {
    return engine::crypto::Base64Encode(EncryptToBytes(plainText, password, salt, initialVector));
}

Bytes AES_KeyEncrypt::EncryptToBytes(std::string_view plainText, std::string_view password, std::string_view salt,
                                     std::string_view initialVector) {
    return EncryptToBytes(AsBytes(plainText), password, salt, initialVector);
}

Bytes AES_KeyEncrypt::EncryptToBytes(std::span<const uint8_t> plainTextBytes, std::string_view password,
                                     std::string_view salt, std::string_view initialVector) {
    return engine::crypto::AesCbcEncrypt(DeriveKey(password, salt), InitVector(initialVector), plainTextBytes);
}

std::string AES_KeyEncrypt::Decrypt(std::string_view cipherText, std::string_view password, std::string_view salt,
                                    std::string_view initialVector) {
    std::string text(cipherText);
    // Has to come before decoding, so that "ab cd" is decoded as "ab+cd".
    std::replace(text.begin(), text.end(), ' ', '+');
    const std::optional<Bytes> bytes = engine::crypto::Base64Decode(text);
    if (!bytes) throw std::invalid_argument("AES_KeyEncrypt.Decrypt: the cipher text is not Base64");
    std::string plain = Decrypt(std::span<const uint8_t>(*bytes), password, salt, initialVector);
    // Text of NULs alone becomes empty, because npos + 1 wraps to 0.
    plain.erase(plain.find_last_not_of('\0') + 1);
    return plain;
}

std::string AES_KeyEncrypt::Decrypt(std::span<const uint8_t> cipherTextBytes, std::string_view password,
                                    std::string_view salt, std::string_view initialVector) {
    const std::optional<Bytes> plain =
        engine::crypto::AesCbcDecrypt(DeriveKey(password, salt), InitVector(initialVector), cipherTextBytes);
    // A wrong password usually ends here as well, since a garbled last block seldom has valid
    // padding. It can by chance, so a returned text does not prove the password right.
    if (!plain) {
        throw std::runtime_error("AES_KeyEncrypt.Decrypt: the cipher text is not whole blocks or its padding is wrong");
    }
    return engine::crypto::ToString(*plain);
}

}  // namespace Common::Cryptography
