/*
 * Checks the AES wrappers, their password-based variant, the XOR descrambler and the MD5 helper
 * against the engine's own primitives, fixed values and round trips. Expected ciphertext is built
 * from the same settings the wrappers fall back on when a key, vector or salt is left out, so the
 * tests follow whatever is configured and fix just the lengths. Nothing here changes those
 * settings, so the tests can run in any order.
 */
#include "net/crypto/AES.h"
#include "net/crypto/AES_KeyEncrypt.h"
#include "net/crypto/EncryptionUtils.h"
#include "net/crypto/MD5Calculator.h"

#include "engine/runtime/Crypto.h"
#include "engine/runtime/Settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using Common::Cryptography::AES;
using Common::Cryptography::AES_KeyEncrypt;
using engine::crypto::AsBytes;
using engine::crypto::Bytes;

// The result of Get is dereferenced at once, so the "net" settings must be available before a test
// calls this.
std::string Setting(const char* name) { return (*engine::Settings::Get("net"))["cipher"][name].get<std::string>(); }

TEST(AES, DefaultsComeFromTheSettings) {
    EXPECT_EQ(Setting("key").size(), 16u);
    EXPECT_EQ(Setting("initVector").size(), 16u);
    const std::string cipher = AES::Encrypt("");
    // Padding turns even empty input into one whole 16-byte block, and 16 bytes make 24 Base64
    // characters, the last two of them "=".
    EXPECT_EQ(cipher.size(), 24u);
    EXPECT_TRUE(cipher.ends_with("=="));
    const Bytes expected =
        engine::crypto::AesCbcEncrypt(AsBytes(Setting("key")), AsBytes(Setting("initVector")), AsBytes("hello"));
    EXPECT_EQ(AES::EncryptToBytes("hello"), expected);
    EXPECT_EQ(AES::EncryptToBytes("hello", Setting("key"), Setting("initVector")), expected);
}

TEST(AES, RoundTripsWithEveryKeySize) {
    const std::string iv = "abcdefghijklmnop";
    // Keys of 16, 24 and 32 bytes select AES-128, AES-192 and AES-256; an empty key has to be
    // accepted too, unlike the five-character one in BadInputThrows.
    for (const std::string key :
         {"", "0123456789abcdef", "0123456789abcdef01234567", "0123456789abcdef0123456789abcdef"}) {
        // The third text fills a block exactly, so its padding takes a second block; the last
        // holds multibyte UTF-8.
        for (const std::string plain : {"", "x", "sixteen bytes!!!", "\xE7\x8E\xA9\xE5\xAE\xB6 player"}) {
            const std::string cipher = AES::Encrypt(plain, key, iv);
            EXPECT_EQ(AES::Decrypt(cipher, key, iv), plain);
        }
    }
    EXPECT_NE(AES::Encrypt("x", "0123456789abcdef"), AES::Encrypt("x"));
}

TEST(AES, DecryptTakesSpacesForPlusAndDropsTrailingNuls) {
    std::string cipher;
    // Tries texts until the Base64 contains a plus sign, since without one the replacement below
    // would change nothing and prove nothing.
    for (int i = 0; cipher.find('+') == std::string::npos; ++i) cipher = AES::Encrypt("text " + std::to_string(i));
    std::string spaced = cipher;
    std::replace(spaced.begin(), spaced.end(), '+', ' ');
    EXPECT_EQ(AES::Decrypt(spaced), AES::Decrypt(cipher));

    // The explicit length keeps both NULs, where a plain C string would end after "abc".
    const std::string padded("abc\0\0", 5);
    EXPECT_EQ(AES::Decrypt(AES::Encrypt(padded)), "abc");
    // The byte overload returns all five bytes; only the text overload above trims the trailing
    // NULs.
    EXPECT_EQ(AES::Decrypt(std::span<const uint8_t>(AES::EncryptToBytes(padded))), padded);
}

TEST(AES, BadInputThrows) {
    EXPECT_THROW(AES::Encrypt("x", "short"), std::invalid_argument);
    EXPECT_THROW(AES::Encrypt("x", {}, "short"), std::invalid_argument);
    EXPECT_THROW(AES::Decrypt("not base64!"), std::invalid_argument);
    Bytes cipher = AES::EncryptToBytes("hello");
    // "hello" fits in one block, so changing one ciphertext byte scrambles the whole decrypted
    // block and its padding with it.
    cipher.back() ^= 0x5A;
    EXPECT_THROW(AES::Decrypt(std::span<const uint8_t>(cipher)), std::runtime_error);
    // 15 bytes are not a whole number of 16-byte blocks.
    EXPECT_THROW(AES::Decrypt(std::span<const uint8_t>(Bytes(15, 1))), std::runtime_error);
}

TEST(AES_KeyEncrypt, DerivesAes256KeyFromPasswordAndSalt) {
    EXPECT_EQ(Setting("salt").size(), 8u);
    const std::string a = AES_KeyEncrypt::Encrypt("secret reply", "pass");
    // Equal inputs must give equal ciphertext, so neither salt nor vector may be random.
    EXPECT_EQ(a, AES_KeyEncrypt::Encrypt("secret reply", "pass"));
    EXPECT_EQ(a, AES_KeyEncrypt::Encrypt("secret reply", "pass", Setting("salt")));
    EXPECT_NE(a, AES_KeyEncrypt::Encrypt("secret reply", "pass", "othersalt"));
    EXPECT_NE(a, AES_KeyEncrypt::Encrypt("secret reply", "pass2"));
    EXPECT_EQ(AES_KeyEncrypt::Decrypt(a, "pass"), "secret reply");

    // Fixes the derivation at 1000 rounds and 32 key bytes; with other values, text encrypted
    // earlier would no longer decrypt.
    const Bytes key = engine::crypto::Pbkdf2HmacSha1(AsBytes("pass"), AsBytes(Setting("salt")), 1000, 32);
    EXPECT_EQ(AES_KeyEncrypt::EncryptToBytes("secret reply", "pass"),
              engine::crypto::AesCbcEncrypt(key, AsBytes(Setting("initVector")), AsBytes("secret reply")));
    EXPECT_EQ(AES_KeyEncrypt::Decrypt(AES_KeyEncrypt::Encrypt(std::string("z\0", 2), "p"), "p"), "z");

    // Five salt bytes are refused, while the eight from the settings and the nine of "othersalt"
    // pass.
    EXPECT_THROW(AES_KeyEncrypt::Encrypt("x", "pass", "short"), std::invalid_argument);
    // A wrong key usually breaks the padding and throws, but roughly one key in 256 leaves a
    // valid-looking ending, so both outcomes count.
    try {
        EXPECT_NE(AES_KeyEncrypt::Decrypt(a, "wrong"), "secret reply");  // garbage that happens to look padded
    } catch (const std::runtime_error&) {
    }
}

TEST(EncryptionUtils, XorsWithTheRepeatingKey) {
    // No input gives no value, which differs from an empty string.
    EXPECT_EQ(Molvek::Utils::EncryptionUtils::DecryptText({}), std::nullopt);
    const nlohmann::json garble = (*engine::Settings::Get("net"))["cipher"]["garble"];
    ASSERT_EQ(garble.size(), 8u);
    // Nine characters against eight key bytes make the last one wrap round to garble[0].
    const std::string plain = "123456789";
    Bytes scrambled(plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        scrambled[i] = static_cast<uint8_t>(plain[i]) ^ garble[i % 8].get<uint8_t>();
    }
    EXPECT_EQ(Molvek::Utils::EncryptionUtils::DecryptText(scrambled), plain);
}

// A key byte outside 0..255 or no integer is refused by name, not wrapped into another byte.
TEST(EncryptionUtils, AGarbleByteOutsideZeroTo255OrNoIntegerIsAClearError) {
    using Molvek::Utils::EncryptionUtils;
    const auto garble = [](const nlohmann::json& first) {
        return nlohmann::json{{"garble", {first, 23, 195, 142, 33, 109, 244, 57}}};
    };
    EXPECT_EQ(EncryptionUtils::GarbleOf(garble(0))[0], 0);
    EXPECT_EQ(EncryptionUtils::GarbleOf(garble(255))[0], 255);
    EXPECT_EQ(EncryptionUtils::GarbleOf(garble(90))[7], 57);
    // Narrowing would turn 4294967297 into 1, 256 into 0 and -1 into 255, all of them valid bytes,
    // so the range must be checked on the wide value.
    for (const nlohmann::json& bad : {nlohmann::json(4294967297), nlohmann::json(256), nlohmann::json(-1),
                                      nlohmann::json(1.5), nlohmann::json("7"), nlohmann::json(nullptr)}) {
        SCOPED_TRACE(bad.dump());
        try {
            EncryptionUtils::GarbleOf(garble(bad));
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("cipher.garble[0]"), std::string::npos) << error.what();
        }
    }
}

TEST(MD5Calculator, HexDigestAndCaseInsensitiveVerify) {
    const std::string digest = MD5Calculator::GetMd5Hash(AsBytes("abc"));
    // This is the well-known MD5 test value for "abc".
    EXPECT_EQ(digest, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(MD5Calculator::GetMd5Hash({}).size(), 32u);
    std::string upper = digest;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    EXPECT_TRUE(MD5Calculator::VerifyMd5Hash(AsBytes("abc"), upper));
    EXPECT_FALSE(MD5Calculator::VerifyMd5Hash(AsBytes("abd"), digest));
    // A digest one character short must fail, even though the rest of it matches.
    EXPECT_FALSE(MD5Calculator::VerifyMd5Hash(AsBytes("abc"), digest.substr(1)));
}

}  // namespace
