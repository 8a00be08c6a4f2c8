/*
 * Builds messages for sending and reassembles them from a stream that may split or join them
 * anywhere. TryReadMessage puts leftover bytes before new ones, then starts a message with
 * ReadFirstMessage or continues the one held in state.message with AppendBuffer. Bytes beyond a
 * finished message go back into the state for the next call.
 */
#include "bingo/net/AbstractMessage.h"

#include "bingo/net/SocketStateObject.h"

#include <algorithm>
#include <cstring>

std::vector<uint8_t> AbstractMessage::GetEnvelope() const {
    std::vector<uint8_t> envelope(static_cast<size_t>(header->MessageLength()));
    size_t next = header->Write(envelope, 0);
    if (!body.empty()) std::memcpy(envelope.data() + next, body.data(), body.size());
    return envelope;
}

size_t AbstractMessage::ReadFirstMessage(const uint8_t* buffer, size_t offset, size_t len) {
    header = GetMessageHeaderInstance();
    size_t next = header->Read(buffer, len, offset);
    if (!header->IsComplete()) {
        previousBuffer.emplace(buffer + std::min(offset, len), buffer + len);
        bufferIndex = 0;
        return 0;
    }
    size_t bodyLength = static_cast<size_t>(header->MessageLength() - header->HeaderLength());
    body.assign(bodyLength, 0);
    // Suppose an 8-byte header, a MessageLength of 20 and 15 valid bytes: 7 of the 12 body bytes
    // are copied, bufferIndex becomes 7 and AppendBuffer later fetches the missing 5.
    size_t copied = std::min(bodyLength, len - next);
    if (copied > 0) std::memcpy(body.data(), buffer + next, copied);
    if (copied < bodyLength) {
        bufferIndex = static_cast<int64_t>(copied);
        return 0;
    }
    bufferIndex = -1;
    size_t end = offset + static_cast<size_t>(header->MessageLength());
    // 0 also stands for an exact end, so callers tell completion by IsComplete, not by this value.
    return end < len ? end : 0;
}

size_t AbstractMessage::AppendBuffer(const uint8_t* buffer, size_t len) {
    if (header && header->IsComplete()) {
        size_t missing = body.size() - static_cast<size_t>(bufferIndex);
        size_t n = std::min(len, missing);
        if (n > 0) std::memcpy(body.data() + bufferIndex, buffer, n);
        bufferIndex += static_cast<int64_t>(n);
        if (n < missing) return 0;
        bufferIndex = -1;
        return n < len ? n : 0;
    }
    std::vector<uint8_t> joined = previousBuffer ? std::move(*previousBuffer) : std::vector<uint8_t>{};
    previousBuffer.reset();
    size_t held = joined.size();
    joined.insert(joined.end(), buffer, buffer + len);
    size_t next = ReadFirstMessage(joined.data(), 0, joined.size());
    // Turns an index into joined into one into buffer: with 3 bytes held and a 15-byte message,
    // new data continues at 12.
    return next != 0 ? next - held : 0;
}

std::unique_ptr<AbstractMessage> AbstractMessage::TryReadMessage(std::unique_ptr<AbstractMessage> message,
                                                                 SocketStateObject& state, size_t byteRead) {
    std::vector<uint8_t> joined;
    const uint8_t* data = state.buffer.data();
    size_t count = std::min(byteRead, SocketStateObject::BufferSize);
    if (state.pendingBuffer && !state.pendingBuffer->empty()) {
        joined = std::move(*state.pendingBuffer);
        joined.insert(joined.end(), state.buffer.begin(), state.buffer.begin() + static_cast<std::ptrdiff_t>(count));
        data = joined.data();
        count = joined.size();
    }
    // Must be cleared even when nothing completes, or the loop in ProcessReceive would not end.
    state.pendingBuffer.reset();

    size_t next;
    if (state.message) {
        next = state.message->AppendBuffer(data, count);
    } else {
        state.message = std::move(message);
        next = state.message->ReadFirstMessage(data, 0, count);
    }
    if (!state.message->IsComplete()) return nullptr;

    std::unique_ptr<AbstractMessage> done = std::move(state.message);
    if (next > 0) state.pendingBuffer.emplace(data + next, data + count);
    return done;
}
