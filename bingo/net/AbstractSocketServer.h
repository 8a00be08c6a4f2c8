#pragma once

#include "bingo/net/AbstractThread.h"
#include "bingo/net/ClientInfoList.h"
#include "bingo/net/IPEndPoint.h"
#include "bingo/net/SocketDelegates.h"
#include "bingo/net/SocketEvent.h"
#include "bingo/net/TcpSocket.h"
#include "bingo/net/TlsContext.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

// A listening TCP server: its accept thread takes one connection at a time, makes its handler,
// lists it and raises ConnectionEvent before the handler starts receiving.
//
// Threads: ConnectionEvent on the accept thread, ReceiveMessageEvent and CloseConnectionEvent on the
// connection's receive thread. Shutdown and Dispose wait for these threads, so a subscriber must
// not wait for the thread that shuts the server down.
class AbstractSocketServer : public AbstractThread {
public:
    AbstractSocketServer();
    ~AbstractSocketServer() override;

    using AbstractThread::Init;
    // Binds and listens (backlog 10). Throws std::system_error when the address is in use.
    void Init(const IPEndPoint& endPoint);
    void StartUp() override;
    // Stops accepting, closes every connection and waits for the accept thread.
    void Shutdown() override;
    // Shutdown, then disposes every connection, waiting for its threads.
    void Dispose() override;

    // The bound address; the port chosen by the system when Init was given port 0.
    IPEndPoint LocalEndPoint() const;
    ClientInfoList& clientList() { return clientList_; }

    virtual HandlerPtr GetHandler(std::unique_ptr<TcpSocket> socket) = 0;
    virtual std::shared_ptr<ClientInfo> GetClientInfo(const HandlerPtr& handler);
    virtual void clientHandler_CloseConnectionEvent(const HandlerPtr& handler);
    virtual void OnReceiveMessage(const HandlerPtr& handler, const MessagePtr& message);
    virtual void OnConnection(const HandlerPtr& handler);

    SocketEvent<void(const HandlerPtr&, const MessagePtr&)> ReceiveMessageEvent;
    SocketEvent<void(const HandlerPtr&)> ConnectionEvent;
    SocketEvent<void(const HandlerPtr&)> CloseConnectionEvent;
    // The TCP keep-alive option given to accepted sockets; set before StartUp.
    bool KeepAlive = false;
    // With a server context, accepted connections speak TLS and must show a client certificate the
    // context's authority signed. Each handshake runs on the accept thread before the connection is
    // set up, for at most the handshake limit (5 s unless set); a peer that fails it is logged and
    // dropped. Set the context before StartUp; without one the server speaks plain TCP.
    void SetServerCertificate(std::shared_ptr<const TlsContext> context) { serverCertificate = std::move(context); }
    void SetHandshakeLimit(std::chrono::milliseconds limit) { handshakeLimitMs_ = limit.count(); }

protected:
    void ThreadLoop() override;
    void WakeThread() override;

private:
    void SetUpConnection(int fd);
    std::unique_ptr<TcpSocket> WrapAccepted(int fd);
    void Unsubscribe(const HandlerPtr& handler);

    // Every handler made whose threads have not been waited for, listed or not: finished ones are
    // disposed as new connections come, the rest by Dispose.
    engine::Mutex acceptedMutex_;
    std::vector<HandlerPtr> accepted_ GUARDED_BY(acceptedMutex_);
    // Set by Init and closed by Shutdown once the accept thread has ended; the accept thread's in between.
    int listener_ = -1;
    // Fixed at construction.
    int wake_ = -1;
    // Set by Init, before the accept thread starts.
    IPEndPoint local_;
    // Locks itself.
    ClientInfoList clientList_;
    std::shared_ptr<const TlsContext> serverCertificate;
    std::atomic<std::chrono::milliseconds::rep> handshakeLimitMs_{5000};
};
