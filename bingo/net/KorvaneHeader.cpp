/*
 * Converts the loop-back protocol's header between its fields and raw bytes. Write and Read use
 * the same byte positions, so a change to one needs the same change in the other. The wire carries
 * the body length alone, while messageLength counts header and body together.
 */
#include "bingo/net/KorvaneHeader.h"

#include "bingo/net/MessageException.h"

#include <stdexcept>
#include <string>

KorvaneHeader::KorvaneHeader() = default;

KorvaneHeader::KorvaneHeader(const std::vector<uint8_t>& body) : KorvaneHeader(body.size()) {}

KorvaneHeader::KorvaneHeader(size_t bodyLength) {
    if (bodyLength > kMaxBodyLength) throw std::length_error("message body too long");
    messageLength = kHeaderLength + static_cast<int32_t>(bodyLength);
}

// Returns the offset just past the header, where the body starts. The buffer is only ever grown,
// so bytes already behind the header survive.
size_t KorvaneHeader::Write(std::vector<uint8_t>& destBuffer, size_t offset) const {
    if (destBuffer.size() < offset + kHeaderLength) destBuffer.resize(offset + kHeaderLength);
    uint8_t* out = destBuffer.data() + offset;
    out[0] = byte5A_;
    out[1] = byte51_;
    out[2] = byteAlive_;
    out[3] = byteEncryption_;
    out[4] = byteTypeCode_;
    out[5] = byteOPCode_;
    out[6] = out[7] = out[8] = out[9] = 0;
    uint32_t bodyLength = static_cast<uint32_t>(messageLength - kHeaderLength);
    // Low byte first whatever the machine's byte order: a body of 300 bytes (0x12C) gives 2C 01 00
    // 00.
    for (int i = 0; i < 4; ++i) out[10 + i] = static_cast<uint8_t>(bodyLength >> (8 * i));
    return offset + kHeaderLength;
}

size_t KorvaneHeader::Read(const uint8_t* sourceBuffer, size_t validCount, size_t offset) {
    // Testing offset first keeps the unsigned subtraction from wrapping. Too few bytes is no
    // error: nothing is parsed and 0 is returned.
    if (offset > validCount || validCount - offset < static_cast<size_t>(kHeaderLength)) {
        complete = false;
        return 0;
    }
    complete = true;
    const uint8_t* in = sourceBuffer + offset;
    byte5A_ = in[0];
    byte51_ = in[1];
    byteAlive_ = in[2];
    byteEncryption_ = in[3];
    byteTypeCode_ = in[4];
    byteOPCode_ = in[5];
    if (byte51_ != 0x51 || byte5A_ != 0x5A) throw MessageException("Invalid message");
    uint32_t bodyLength = 0;
    for (int i = 0; i < 4; ++i) bodyLength |= uint32_t{in[10 + i]} << (8 * i);
    if (bodyLength > kMaxBodyLength) {
        throw MessageException("Invalid message: body length " + std::to_string(bodyLength) + " exceeds the limit");
    }
    messageLength = kHeaderLength + static_cast<int32_t>(bodyLength);
    return offset + kHeaderLength;
}
