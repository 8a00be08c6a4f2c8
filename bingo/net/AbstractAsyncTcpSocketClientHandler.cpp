/*
 * Cuts the byte stream of one connection into messages on its receive thread. ProcessReceive
 * blocks in Receive, gives each chunk to AbstractMessage::TryReadMessage with the state object
 * that carries partial messages over, and hands what comes back to Deliver. Deliver runs the
 * message's consumers before the next read, so messages arrive in stream order.
 */
#include "bingo/net/AbstractAsyncTcpSocketClientHandler.h"

#include "bingo/net/MessageException.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

AbstractAsyncTcpSocketClientHandler::AbstractAsyncTcpSocketClientHandler(std::unique_ptr<TcpSocket> socket_)
    : AbstractTcpSocketClientHandler(std::move(socket_)) {
    stateObject.workHandler = this;
}

void AbstractAsyncTcpSocketClientHandler::Deliver(std::unique_ptr<AbstractMessage> message) {
    if (message) OnReceiveMessage(ReceiveMessageStateObject{shared_from_this(), MessagePtr(std::move(message))});
}

void AbstractAsyncTcpSocketClientHandler::ProcessReceive() {
    HandlerPtr self = shared_from_this();
    try {
        const std::optional<std::string> failure = engine::ContainAllBut<MessageException>([&] {
            while (true) {
                ssize_t received = socket->Receive(stateObject.buffer.data(), SocketStateObject::BufferSize);
                if (received <= 0) break;
                OnReceivingMessage(self);
                Deliver(
                    AbstractMessage::TryReadMessage(GetMessageInstance(), stateObject, static_cast<size_t>(received)));
                // One read can hold several messages; a byte count of 0 makes TryReadMessage work
                // on the leftover bytes alone, until none are left over.
                while (stateObject.pendingBuffer)
                    Deliver(AbstractMessage::TryReadMessage(GetMessageInstance(), stateObject, 0));
            }
        });
        if (failure) engine::Log::Error(ClassName(), ToString() + ": receive failed: " + *failure);
    } catch (const MessageException& e) {
        engine::Log::Warning(ClassName(), ToString() + ": " + e.what() + "; closing the connection");
    }
    stateObject.message.reset();
    stateObject.pendingBuffer.reset();
}
