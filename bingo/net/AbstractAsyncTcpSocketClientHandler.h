#pragma once

#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/SocketStateObject.h"

// Receives into one reused 8192-byte buffer and frames the stream into messages. A framing error
// ("Invalid message"), a socket error or the peer closing ends the connection.
class AbstractAsyncTcpSocketClientHandler : public AbstractTcpSocketClientHandler {
protected:
    explicit AbstractAsyncTcpSocketClientHandler(std::unique_ptr<TcpSocket> socket);
    void ProcessReceive() override;

private:
    void Deliver(std::unique_ptr<AbstractMessage> message);

    SocketStateObject stateObject;
};
