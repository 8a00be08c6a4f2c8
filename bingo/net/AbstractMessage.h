#pragma once

#include "bingo/net/AbstractMessageHeader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class SocketStateObject;

// A header and its body, built for sending or assembled from received bytes.
class AbstractMessage {
public:
    virtual ~AbstractMessage() = default;

    const AbstractMessageHeader* Header() const { return header.get(); }

    // A fresh, empty header of the concrete kind.
    virtual std::unique_ptr<AbstractMessageHeader> GetMessageHeaderInstance() const = 0;
    // Header and body as one array of MessageLength bytes.
    virtual std::vector<uint8_t> GetEnvelope() const;
    virtual const std::vector<uint8_t>& GetBuffer() const { return body; }

    bool IsComplete() const { return bufferIndex == -1; }

    // Starts this message from the `len` valid bytes of `buffer`. Returns the index of the first byte
    // after this message when it completed and more bytes follow, else 0.
    size_t ReadFirstMessage(const uint8_t* buffer, size_t len) { return ReadFirstMessage(buffer, 0, len); }
    size_t ReadFirstMessage(const uint8_t* buffer, size_t offset, size_t len);
    // Continues an incomplete message with `len` newly received bytes; same return rule.
    size_t AppendBuffer(const uint8_t* buffer, size_t len);

    // The receive loop's one entry: returns the next complete message or null. `message` is a fresh
    // empty message, used only when none is being assembled. Throws MessageException on bad framing.
    static std::unique_ptr<AbstractMessage> TryReadMessage(std::unique_ptr<AbstractMessage> message,
                                                           SocketStateObject& state, size_t byteRead);

protected:
    std::unique_ptr<AbstractMessageHeader> header;
    std::vector<uint8_t> body;
    // -1 when complete; otherwise the body bytes received so far (0 while the header is incomplete).
    int64_t bufferIndex = -1;
    // Bytes of a header that has not fully arrived.
    std::optional<std::vector<uint8_t>> previousBuffer;
};
