#pragma once

#include "bingo/net/SocketDelegates.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <string>

// A server's record of one accepted connection.
class ClientInfo {
public:
    explicit ClientInfo(HandlerPtr handler);

    HandlerPtr TcpSocketClientHandler() const;
    // The handler's ToString() taken at creation.
    const std::string& clientUID() const { return clientUID_; }
    // "Client Info: <uid>", or "Client Info: null" once the handler is gone.
    std::string ToString() const;
    // Disposes the handler and forgets it.
    void Dispose();

private:
    mutable engine::Mutex mutex_;
    HandlerPtr abstractTcpSocketClientHandler GUARDED_BY(mutex_);
    // Fixed at construction.
    std::string clientUID_;
};
