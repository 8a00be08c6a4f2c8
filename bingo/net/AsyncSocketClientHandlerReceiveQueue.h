#pragma once

#include "bingo/net/AbstractAsyncTcpSocketClientHandler.h"

// The loop-back protocol's connection handler, on both ends: KorvaneMessage framing, delivered on
// the connection's receive thread.
class AsyncSocketClientHandlerReceiveQueue : public AbstractAsyncTcpSocketClientHandler {
public:
    // Starts the sender thread; receiving starts with StartReceive.
    static std::shared_ptr<AsyncSocketClientHandlerReceiveQueue> Create(std::unique_ptr<TcpSocket> socket);

    const char* ClassName() const override { return "AsyncSocketClientHandlerReceiveQueue"; }
    std::unique_ptr<AbstractMessage> GetMessageInstance() const override;

private:
    explicit AsyncSocketClientHandlerReceiveQueue(std::unique_ptr<TcpSocket> socket);
};
