/*
 * Builds connection handlers that read KorvaneMessage frames and are handed out with their sender
 * already running.
 */
#include "bingo/net/AsyncSocketClientHandlerReceiveQueue.h"

#include "bingo/net/KorvaneMessage.h"

AsyncSocketClientHandlerReceiveQueue::AsyncSocketClientHandlerReceiveQueue(std::unique_ptr<TcpSocket> socket_)
    : AbstractAsyncTcpSocketClientHandler(std::move(socket_)) {}

std::shared_ptr<AsyncSocketClientHandlerReceiveQueue> AsyncSocketClientHandlerReceiveQueue::Create(
    std::unique_ptr<TcpSocket> socket_) {
    std::shared_ptr<AsyncSocketClientHandlerReceiveQueue> handler(
        new AsyncSocketClientHandlerReceiveQueue(std::move(socket_)));
    // Comes after construction because the sender needs a shared pointer that already owns the
    // handler, which the constructor cannot provide.
    handler->StartSender();
    return handler;
}

std::unique_ptr<AbstractMessage> AsyncSocketClientHandlerReceiveQueue::GetMessageInstance() const {
    return std::make_unique<KorvaneMessage>();
}
