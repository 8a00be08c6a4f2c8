/*
 * Wraps OpenSSL for AES-CBC, MD5, SHA-1, PBKDF2 and random bytes, and converts to and from Base64
 * and to hex with its own loops. Both AES directions go through RunCipher, which picks the cipher
 * by key size, takes this thread's context from ContextFor and appends to the caller's buffer.
 * Wrong key or IV sizes and set-up failures throw, while data that does not decrypt or decode
 * comes back as nullopt.
 */
#include "engine/runtime/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine::crypto {

namespace {

const EVP_CIPHER* CipherFor(size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw std::invalid_argument("AES key must be 16, 24 or 32 bytes");
    }
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One context per thread, kept between calls: making and setting up a context costs more than
// ciphering a short message, and a context must never be used by two threads at once.
struct ThreadCipher {
    CipherContext ctx{EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free};
    // The cipher ctx is set up for; a new key and IV for the same cipher skip the cipher's set-up.
    const EVP_CIPHER* cipher = nullptr;
};

EVP_CIPHER_CTX* ContextFor(const EVP_CIPHER* cipher, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                           bool encrypt) {
    thread_local ThreadCipher current;
    if (!current.ctx) throw std::runtime_error("AES initialisation failed");
    // Given a null cipher, EVP_CipherInit_ex keeps the one already set and replaces only the key,
    // IV and direction.
    const EVP_CIPHER* setUp = current.cipher == cipher ? nullptr : cipher;
    if (EVP_CipherInit_ex(current.ctx.get(), setUp, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        // A failed set-up leaves the context in doubt; forgetting the cipher makes the next call
        // set it up in full.
        current.cipher = nullptr;
        throw std::runtime_error("AES initialisation failed");
    }
    current.cipher = cipher;
    return current.ctx.get();
}

// Appends the output to `out`, which keeps its capacity; false (and `out` as it was) when the
// input does not cipher.
bool RunCipher(bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> input,
               Bytes& out) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    // OpenSSL is not told the IV's length and reads a whole block, so a shorter span would be read
    // past its end.
    if (iv.size() != 16) throw std::invalid_argument("AES IV must be 16 bytes");
    EVP_CIPHER_CTX* ctx = ContextFor(cipher, key, iv, encrypt);
    const size_t start = out.size();
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes encrypt to 32, and 32 to
    // 48. The input must not view `out`, since resizing can move its storage.
    out.resize(start + input.size() + 16);
    int written = 0;
    int tail = 0;
    // The final call writes the padded last block when encrypting and checks the padding when
    // decrypting, which is where a wrong key usually shows.
    if (EVP_CipherUpdate(ctx, out.data() + start, &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx, out.data() + start + written, &tail) != 1) {
        out.resize(start);
        return false;
    }
    out.resize(start + static_cast<size_t>(written + tail));
    return true;
}

}  // namespace

Bytes AesCbcEncrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> plain) {
    Bytes out;
    AesCbcEncryptAppend(key, iv, plain, out);
    return out;
}

void AesCbcEncryptAppend(std::span<const uint8_t> key, std::span<const uint8_t> iv, std::span<const uint8_t> plain,
                         Bytes& out) {
    if (!RunCipher(true, key, iv, plain, out)) throw std::runtime_error("AES encryption failed");
}

std::optional<Bytes> AesCbcDecrypt(std::span<const uint8_t> key, std::span<const uint8_t> iv,
                                   std::span<const uint8_t> cipher) {
    // Padded output is whole blocks and at least one, as even empty text encrypts to 16 bytes.
    // This test precedes the key and IV checks, so such input gives nullopt even with a wrong key
    // size.
    if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    Bytes out;
    if (!RunCipher(false, key, iv, cipher, out)) return std::nullopt;
    return out;
}

std::array<uint8_t, 16> Md5(std::span<const uint8_t> data) {
    std::array<uint8_t, 16> out{};
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &size, EVP_md5(), nullptr);
    return out;
}

std::array<uint8_t, 20> Sha1(std::span<const uint8_t> data) {
    std::array<uint8_t, 20> out{};
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &size, EVP_sha1(), nullptr);
    return out;
}

// The result depends on every argument, so changing the iteration count gives different bytes for
// the same password and salt.
Bytes Pbkdf2HmacSha1(std::span<const uint8_t> password, std::span<const uint8_t> salt, int iterations, size_t length) {
    Bytes out(length);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                          salt.data(), static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(length),
                          out.data()) != 1) {
        throw std::runtime_error("PBKDF2 failed");
    }
    return out;
}

std::string Base64Encode(std::span<const uint8_t> data) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < data.size(); i += 3) {
        uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (i < data.size()) {
        // One or two left-over bytes fill the top of a 24-bit group, with zeros below. The single
        // byte 77 gives indexes 19 and 16, so "TQ=="; two bytes give three symbols and one '='.
        uint32_t v = uint32_t{data[i]} << 16;
        if (i + 1 < data.size()) v |= uint32_t{data[i + 1]} << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < data.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    // Each symbol adds 6 bits and a byte leaves once 8 are held. After "TQ" there are 12 bits: 77
    // is written and the last 4 are never output. Older bits shift out of the top harmlessly, as
    // the mask keeps only the current byte.
    uint32_t buffer = 0;
    int bits = 0;
    int padding = 0;
    size_t symbols = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        ++symbols;
        if (c == '=') {
            ++padding;
            continue;
        }
        int v = value(c);
        // Once an '=' is seen only more '=' or white space may follow.
        if (v < 0 || padding > 0) return std::nullopt;
        buffer = (buffer << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    // White space is not counted. "A===" has four symbols but fails on its three '=', while empty
    // text decodes to empty bytes, not nullopt.
    if (symbols % 4 != 0 || padding > 2) return std::nullopt;
    return out;
}

std::string ToHex(std::span<const uint8_t> data, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t b : data) {
        // High half first, so 0x4D becomes "4d" or "4D".
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

void SecureRandomBytes(std::span<uint8_t> out) {
    if (out.empty()) return;
    // Throwing keeps a caller from going on with a buffer that was not filled.
    if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) {
        throw std::runtime_error("secure random source failed");
    }
}

}  // namespace engine::crypto
