/*
 * Checks the digest, key derivation, Base64 and AES-CBC functions against known values and round
 * trips, and checks that malformed input is refused. Bad data gives an empty result, while a key
 * of the wrong length throws. One test repeats a cipher call after failed and differently keyed
 * ones, to show that nothing carries over between calls. The last test covers log capture instead.
 */
#include "engine/runtime/Crypto.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

using namespace engine::crypto;

TEST(Crypto, DigestsMatchKnownVectors) {
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // RFC 6070 test vector.
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 2, 20)),
              "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
}

TEST(Crypto, Base64RoundTripAndRejectsJunk) {
    struct Case {
        std::string plain, encoded;
    };
    // The lengths cover each padding form: one byte left over gives "==", two give "=", and whole
    // groups of three give none.
    for (const Case& c :
         {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded);
        auto decoded = Base64Decode(c.encoded);
        // Must stop the test here, since reading an empty optional on the next line is undefined.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(ToString(*decoded), c.plain);
    }
    // Refused in turn: a character outside the alphabet, a length that is not a multiple of four,
    // and data after padding.
    EXPECT_FALSE(Base64Decode("Zm9v!"));
    EXPECT_FALSE(Base64Decode("Zm9"));
    EXPECT_FALSE(Base64Decode("Zg==Zg=="));
}

TEST(Crypto, AesCbcRoundTripAllKeySizesAndRejectsBadPadding) {
    const Bytes iv(16, 7);
    for (size_t keySize : {16u, 24u, 32u}) {
        const Bytes key(keySize, 3);
        for (std::string plain : {std::string(), std::string("x"), std::string(16, 'a'), std::string(33, 'b')}) {
            Bytes cipher = AesCbcEncrypt(key, iv, AsBytes(plain));
            // Padding always adds 1 to 16 bytes, so a full block grows by another: 0 and 1 bytes
            // give 16, 16 give 32, and 33 give 48.
            EXPECT_EQ(cipher.size(), (plain.size() / 16 + 1) * 16);
            auto back = AesCbcDecrypt(key, iv, cipher);
            ASSERT_TRUE(back);
            EXPECT_EQ(ToString(*back), plain);
        }
    }
    const Bytes key(16, 1);
    Bytes cipher = AesCbcEncrypt(key, iv, AsBytes("hello"));
    // "hello" fits in one block, so changing its last cipher byte scrambles the whole decrypted
    // block, padding included. Key and iv are constant, so the outcome is the same on each run.
    cipher.back() ^= 0x55;
    EXPECT_FALSE(AesCbcDecrypt(key, iv, cipher));
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes(15, 0)));
    EXPECT_THROW(AesCbcEncrypt(Bytes(15, 0), iv, AsBytes("x")), std::invalid_argument);
}

TEST(Crypto, AesCbcGivesTheKnownBlockWhateverTheThreadCipheredBefore) {
    // NIST SP 800-38A F.2.1, first block.
    auto hex = [](std::string_view text) {
        Bytes out;
        for (size_t i = 0; i < text.size(); i += 2)
            out.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
        return out;
    };
    const Bytes key = hex("2b7e151628aed2a6abf7158809cf4f3c"), iv = hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = hex("6bc1bee22e409f96e93d7e117393172a");
    auto firstBlock = [&] {
        Bytes cipher = AesCbcEncrypt(key, iv, plain);
        // The 16-byte plain text encrypts to 32 bytes, the second block being padding, which the
        // published vector does not cover.
        return ToHex(std::span<const uint8_t>(cipher).first(16));
    };
    EXPECT_EQ(firstBlock(), "7649abac8119b246cee98e9b12e9197d");
    // The thread's cipher state after a failed decryption, another key size and another direction.
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes(32, 9)));
    EXPECT_FALSE(AesCbcDecrypt(Bytes(32, 1), iv, Bytes(16, 2)));
    EXPECT_EQ(firstBlock(), "7649abac8119b246cee98e9b12e9197d");
    auto back = AesCbcDecrypt(key, iv, AesCbcEncrypt(key, iv, plain));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
}

TEST(Log, CaptureSeesRecordsAtTheirLevel) {
    engine::LogCapture capture;
    // Turned off just around the two records; the capture must receive them all the same.
    engine::Log::SetConsoleEnabled(false);
    engine::Log::Warning("Crypto", "something odd");
    engine::Log::Debug("Crypto", "detail");
    engine::Log::SetConsoleEnabled(true);
    EXPECT_TRUE(capture.Contains("odd", engine::LogLevel::Warning));
    // "detail" was logged at Debug, so asking at Info must not find it.
    EXPECT_FALSE(capture.Contains("detail", engine::LogLevel::Info));
    EXPECT_EQ(capture.Count(engine::LogLevel::Debug), 1u);
}
