/*
 * Builds and opens the enciphered messages of the loop-back protocol. On the way out a dictionary
 * becomes text, the text is enciphered under a key picked by a seed, and a header carrying that
 * seed and the enciphered length goes in front. On the way in, ReceiveData takes the seed from the
 * header, deciphers the body and decodes it once, on demand. All messages share one key table,
 * built on first use and read-only afterwards.
 */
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

// Each UTF-16 unit goes in low byte first, so the digest does not depend on the machine: "A"
// contributes 41 00.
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
        // Calls KeyText, not AesKey: AesKey reads this table and would re-enter its
        // initialisation. The static runs the lambda once even when threads race to it.
        for (uint32_t seed = 0; seed < 256; ++seed) t.keys[seed] = Md5OfUtf16(KorvaneMessage::KeyText(seed));
        t.iv = Md5OfUtf16(KorvaneSettings::CipherIvSource());
        return t;
    }();
    return table;
}

uint8_t DrawSeed() {
    thread_local engine::Random random;
    // One generator per thread needs no lock. The upper bound is exclusive, so 255 is not drawn,
    // yet the table holds its key because a received header may carry any byte.
    return static_cast<uint8_t>(random.Next(0, 255));
}

KorvaneHeader HeaderFor(uint8_t TypeCode, uint8_t OP_Code, uint8_t seed, size_t bodyLength) {
    KorvaneHeader header(bodyLength);
    header.SetByteEncryption(seed);
    header.SetByteTypeCode(TypeCode);
    header.SetByteOPCode(OP_Code);
    header.SetByteAlive(0);
    return header;
}

// The enciphered text form of `datas`, appended to `out`; `text` is the caller's scratch.
void AppendBody(const MessageDictionary& datas, uint8_t seed, std::string& text, std::vector<uint8_t>& out) {
    DictionaryConvert::SerialString(datas, text);
    engine::crypto::AesCbcEncryptAppend(Table().keys[seed], Table().iv, engine::crypto::AsBytes(text), out);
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
    std::string text;
    AppendBody(datas, seed, text, body);
    // The header comes last because it records the enciphered length, which padding makes longer
    // than the text: 19 bytes of text become 32.
    header = std::make_unique<KorvaneHeader>(HeaderFor(TypeCode, OP_Code, seed, body.size()));
    bufferIndex = -1;
}

std::span<const uint8_t> KorvaneMessage::WriteEnvelope(uint8_t TypeCode, uint8_t OP_Code,
                                                       const MessageDictionary& datas, EnvelopeBuffers& buffers) {
    return WriteEnvelope(TypeCode, OP_Code, datas, DrawSeed(), buffers);
}

std::span<const uint8_t> KorvaneMessage::WriteEnvelope(uint8_t TypeCode, uint8_t OP_Code,
                                                       const MessageDictionary& datas, uint8_t seed,
                                                       EnvelopeBuffers& buffers) {
    std::vector<uint8_t>& envelope = buffers.envelope;
    // Makes room for the header and drops the previous body, since AppendBody appends. Write then
    // overwrites all 14 bytes once the body's length is known.
    envelope.resize(KorvaneHeader::kHeaderLength);
    AppendBody(datas, seed, buffers.text, envelope);
    HeaderFor(TypeCode, OP_Code, seed, envelope.size() - KorvaneHeader::kHeaderLength).Write(envelope, 0);
    return envelope;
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
    // The acquire load pairs with the release store, so a thread seeing true also sees the
    // finished datas_ or decodeError_ without locking. The second test stops a thread that waited
    // for the mutex from decoding again.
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
    // A failure is kept rather than thrown, so decoded_ is still set and a bad body is deciphered
    // only once.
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

// The key is passed as text and hashed here: KeyText(7) enciphers just as a message with seed 7
// does.
std::vector<uint8_t> KorvaneMessage::encrypt(std::span<const uint8_t> plainTextData, std::string_view key) {
    return engine::crypto::AesCbcEncrypt(Md5OfUtf16(key), Table().iv, plainTextData);
}

std::vector<uint8_t> KorvaneMessage::decrypt(std::span<const uint8_t> cipherTextData, std::string_view key) {
    return Decipher(Md5OfUtf16(key), cipherTextData);
}
