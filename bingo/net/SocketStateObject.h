#pragma once

#include "bingo/net/AbstractMessage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class AbstractTcpSocketClientHandler;

// Framing state of one receiving connection; touched only by that connection's receive loop.
class SocketStateObject {
public:
    static constexpr size_t BufferSize = 8192;

    AbstractTcpSocketClientHandler* workHandler = nullptr;
    std::array<uint8_t, BufferSize> buffer{};
    // The message being assembled across receives.
    std::unique_ptr<AbstractMessage> message;
    // Bytes after the end of the last complete message, not yet parsed.
    std::optional<std::vector<uint8_t>> pendingBuffer;
};
