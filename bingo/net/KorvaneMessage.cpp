#include "bingo/net/KorvaneMessage.h"

#include "bingo/net/BingoDictionaryConvert.h"
#include "bingo/net/KorvaneSettings.h"
#include "engine/runtime/Crypto.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Utf16.h"

#include <stdexcept>

namespace {

using Block = std::array<uint8_t, 16>;

Block Md5OfUtf16(std::string_view text) {
    std::u16string units = engine::utf16::ToUtf16(text);
    std::vector<uint8_t> bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    return engine::crypto::Md5(bytes);
}

// Keys for every seed byte and the IV, derived once from the settings.
struct CipherTable {
    std::array<Block, 256> keys;
    Block iv;
};

const CipherTable& Table() {
    static const CipherTable table = [] {
        CipherTable t;
        for (uint32_t seed = 0; seed < 256; ++seed) t.keys[seed] = Md5OfUtf16(KorvaneMessage::KeyText(seed));
        t.iv = Md5OfUtf16(KorvaneSettings::CipherIvSource());
        return t;
    }();
    return table;
}

uint8_t DrawSeed() {
    thread_local engine::Random random;
    return static_cast<uint8_t>(random.Next(0, 255));
}

std::vector<uint8_t> Decipher(std::span<const uint8_t> key, std::span<const uint8_t> cipher) {
    auto plain = engine::crypto::AesCbcDecrypt(key, Table().iv, cipher);
    if (!plain) throw std::runtime_error("message body does not decipher");
    return std::move(*plain);
}

}  // namespace

KorvaneMessage::KorvaneMessage() = default;

KorvaneMessage::KorvaneMessage(uint8_t TypeCode, uint8_t OP_Code, const MessageDictionary& datas)
    : KorvaneMessage(TypeCode, OP_Code, datas, DrawSeed()) {}

KorvaneMessage::KorvaneMessage(uint8_t TypeCode, uint8_t OP_Code, const MessageDictionary& datas, uint8_t seed) {
    std::vector<uint8_t> plain = BingoDictionaryConvert::DictionaryToBytearray(datas);
    body = engine::crypto::AesCbcEncrypt(Table().keys[seed], Table().iv, plain);
    auto built = std::make_unique<KorvaneHeader>(body);
    built->SetByteEncryption(seed);
    built->SetByteTypeCode(TypeCode);
    built->SetByteOPCode(OP_Code);
    built->SetByteAlive(0);
    header = std::move(built);
    bufferIndex = -1;
}

KorvaneMessage KorvaneMessage::KeepAliveMessage() {
    return KorvaneMessage(TypeKeepAlive, OpKeepAlive, MessageDictionary{{102, engine::Any(int32_t{0})}});
}

std::unique_ptr<AbstractMessageHeader> KorvaneMessage::GetMessageHeaderInstance() const {
    return std::make_unique<KorvaneHeader>();
}

const KorvaneHeader& KorvaneMessage::KorvaneHeaderOf() const {
    if (!header) throw std::logic_error("message has no header yet");
    return static_cast<const KorvaneHeader&>(*header);
}

uint8_t KorvaneMessage::OP_Code() const { return KorvaneHeaderOf().ByteOPCode(); }
uint8_t KorvaneMessage::TypeCode() const { return KorvaneHeaderOf().ByteTypeCode(); }
uint8_t KorvaneMessage::Seed() const { return KorvaneHeaderOf().ByteEncryption(); }

const MessageDictionary& KorvaneMessage::ReceiveData() const {
    if (!IsComplete()) throw std::logic_error("message is not complete");
    if (!decoded_.load(std::memory_order_acquire)) {
        std::lock_guard lock(decodeMutex_);
        if (!decoded_.load(std::memory_order_relaxed)) {
            Decode();
            decoded_.store(true, std::memory_order_release);
        }
    }
    if (decodeError_) std::rethrow_exception(decodeError_);
    return *datas_;
}

void KorvaneMessage::Decode() const {
    decodeError_ = engine::CaptureFailure([this] {
        std::vector<uint8_t> plain = Decipher(Table().keys[Seed()], body);
        datas_ = BingoDictionaryConvert::BytearrayToDictionary(plain);
    });
}

std::string KorvaneMessage::KeyText(uint32_t seed) {
    std::string source = KorvaneSettings::CipherKeyPrefix() + std::to_string(seed);
    return engine::crypto::Base64Encode(engine::crypto::AsBytes(source));
}

std::array<uint8_t, 16> KorvaneMessage::AesKey(uint32_t seed) {
    return seed < 256 ? Table().keys[seed] : Md5OfUtf16(KeyText(seed));
}

std::vector<uint8_t> KorvaneMessage::encrypt(std::span<const uint8_t> plainTextData, std::string_view key) {
    return engine::crypto::AesCbcEncrypt(Md5OfUtf16(key), Table().iv, plainTextData);
}

std::vector<uint8_t> KorvaneMessage::decrypt(std::span<const uint8_t> cipherTextData, std::string_view key) {
    return Decipher(Md5OfUtf16(key), cipherTextData);
}
