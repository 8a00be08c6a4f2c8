#pragma once

#include "bingo/net/AbstractMessage.h"
#include "bingo/net/DictionaryConvert.h"
#include "bingo/net/KorvaneHeader.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The one message kind of the loop-back protocol: a KorvaneHeader and the AES-128-CBC enciphered
// text form of a MessageDictionary. The key is derived from the header's seed byte.
class KorvaneMessage : public AbstractMessage {
public:
    // Header byte 4.
    static constexpr uint8_t TypeKeepAlive = 0;
    static constexpr uint8_t TypeHostToClient = 1;
    static constexpr uint8_t TypeClientToHost = 2;
    // Header byte 5.
    static constexpr uint8_t OpLogin = 0;
    static constexpr uint8_t OpGameRequest = 14;
    static constexpr uint8_t OpGameData = 20;
    static constexpr uint8_t OpCashOut = 21;
    static constexpr uint8_t OpLoginInfo = 24;
    static constexpr uint8_t OpWorkFlow = 25;
    static constexpr uint8_t OpNotice = 26;
    static constexpr uint8_t OpKeepAlive = 102;

    // Empty, to be filled by the framing.
    KorvaneMessage();
    // Complete and ready to send, with a seed drawn uniformly from 0 to 254.
    KorvaneMessage(uint8_t TypeCode, uint8_t OP_Code, const MessageDictionary& datas);
    KorvaneMessage(uint8_t TypeCode, uint8_t OP_Code, const MessageDictionary& datas, uint8_t seed);

    // What WriteEnvelope reuses from one message to the next.
    struct EnvelopeBuffers {
        std::string text;
        std::vector<uint8_t> envelope;
    };
    // The envelope the message of these arguments gives, written into `buffers`: a sender that
    // keeps them allocates nothing once they have grown to its largest message. The view lasts
    // until the next write into the same buffers.
    static std::span<const uint8_t> WriteEnvelope(uint8_t TypeCode, uint8_t OP_Code, const MessageDictionary& datas,
                                                  EnvelopeBuffers& buffers);
    static std::span<const uint8_t> WriteEnvelope(uint8_t TypeCode, uint8_t OP_Code, const MessageDictionary& datas,
                                                  uint8_t seed, EnvelopeBuffers& buffers);

    // Type 0, op 102, {102: 0}.
    static KorvaneMessage KeepAliveMessage();

    std::unique_ptr<AbstractMessageHeader> GetMessageHeaderInstance() const override;

    // The body deciphered and decoded. The first call (on any thread) does the work and every later
    // one returns the same dictionary or throws the same error: std::runtime_error when the body
    // does not decipher, std::invalid_argument when its text is malformed.
    const MessageDictionary& ReceiveData() const;

    uint8_t OP_Code() const;
    uint8_t TypeCode() const;
    uint8_t Seed() const;
    const KorvaneHeader& KorvaneHeaderOf() const;

    // Base64 of the UTF-8 bytes of the key prefix followed by the seed in decimal.
    static std::string KeyText(uint32_t seed);
    // MD5 of the UTF-16LE bytes of KeyText(seed).
    static std::array<uint8_t, 16> AesKey(uint32_t seed);
    // AES-128-CBC with PKCS#7 under MD5(UTF-16LE(key)) and the IV from the settings.
    static std::vector<uint8_t> encrypt(std::span<const uint8_t> plainTextData, std::string_view key);
    // Throws std::runtime_error when the data do not decipher.
    static std::vector<uint8_t> decrypt(std::span<const uint8_t> cipherTextData, std::string_view key);

private:
    void Decode() const;

    // Written once, under decodeMutex_, before decoded_ is set. Not std::call_once: glibc's once
    // makes a futex system call for every flag it completes, which is one per message here.
    mutable std::mutex decodeMutex_;
    mutable std::atomic<bool> decoded_{false};
    mutable std::optional<MessageDictionary> datas_;
    mutable std::exception_ptr decodeError_;
};
