#pragma once

#include "bingo/net/AbstractMessageHeader.h"

// The 14-byte header of the loop-back protocol: magic 5A 51, alive, key seed, type code, op code,
// four reserved bytes, body length (unsigned 32-bit little-endian).
class KorvaneHeader : public AbstractMessageHeader {
public:
    static constexpr int32_t kHeaderLength = 14;
    // Bodies are small dictionaries; a peer declaring more than this is refused before allocating.
    static constexpr uint32_t kMaxBodyLength = 1u << 20;

    KorvaneHeader();
    explicit KorvaneHeader(const std::vector<uint8_t>& body);
    // Throws std::length_error above kMaxBodyLength.
    explicit KorvaneHeader(size_t bodyLength);

    int32_t MessageLength() const override { return messageLength; }
    int32_t HeaderLength() const override { return kHeaderLength; }
    size_t Write(std::vector<uint8_t>& destBuffer, size_t offset) const override;
    // Throws MessageException on a wrong magic or a body longer than kMaxBodyLength.
    size_t Read(const uint8_t* sourceBuffer, size_t validCount, size_t offset) override;

    uint8_t Byte5A() const { return byte5A_; }
    void SetByte5A(uint8_t value) { byte5A_ = value; }
    uint8_t Byte51() const { return byte51_; }
    void SetByte51(uint8_t value) { byte51_ = value; }
    uint8_t ByteAlive() const { return byteAlive_; }
    void SetByteAlive(uint8_t value) { byteAlive_ = value; }
    uint8_t ByteEncryption() const { return byteEncryption_; }
    void SetByteEncryption(uint8_t value) { byteEncryption_ = value; }
    uint8_t ByteOPCode() const { return byteOPCode_; }
    void SetByteOPCode(uint8_t value) { byteOPCode_ = value; }
    uint8_t ByteTypeCode() const { return byteTypeCode_; }
    void SetByteTypeCode(uint8_t value) { byteTypeCode_ = value; }

private:
    int32_t messageLength = kHeaderLength;
    uint8_t byte5A_ = 0x5A;
    uint8_t byte51_ = 0x51;
    uint8_t byteAlive_ = 0;
    uint8_t byteEncryption_ = 0;
    uint8_t byteOPCode_ = 0;
    uint8_t byteTypeCode_ = 0;
};
