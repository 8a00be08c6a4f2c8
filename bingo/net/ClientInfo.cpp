/*
 * Ties a handler to the text id taken from it at creation, which stays readable after Dispose
 * gives the handler up.
 */
#include "bingo/net/ClientInfo.h"

#include "bingo/net/AbstractTcpSocketClientHandler.h"

ClientInfo::ClientInfo(HandlerPtr handler)
    : abstractTcpSocketClientHandler(std::move(handler)),
      clientUID_(abstractTcpSocketClientHandler ? abstractTcpSocketClientHandler->ToString() : std::string()) {}

HandlerPtr ClientInfo::TcpSocketClientHandler() const {
    engine::MutexLock lock(mutex_);
    return abstractTcpSocketClientHandler;
}

std::string ClientInfo::ToString() const {
    engine::MutexLock lock(mutex_);
    return abstractTcpSocketClientHandler ? "Client Info: " + clientUID_ : std::string("Client Info: null");
}

void ClientInfo::Dispose() {
    HandlerPtr handler;
    {
        // Disposing can wait for the receive thread, so it happens after the lock is released; a
        // second call finds null.
        engine::MutexLock lock(mutex_);
        handler = std::move(abstractTcpSocketClientHandler);
    }
    if (handler) handler->Dispose();
}
