#pragma once

#include "bingo/net/IPEndPoint.h"
#include "bingo/net/SocketDelegates.h"
#include "bingo/net/SocketEvent.h"
#include "bingo/net/TcpSocket.h"
#include "bingo/net/TlsContext.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <span>

// The client side: one TCP connection, wrapped in a handler whose events it passes on.
//
// Threads: ConnectionEvent on the thread calling Connect, ReceiveMessageEvent and
// CloseConnectionEvent on the connection's receive thread.
class AbstractSocketClient {
public:
    AbstractSocketClient() = default;
    virtual ~AbstractSocketClient();
    AbstractSocketClient(const AbstractSocketClient&) = delete;
    AbstractSocketClient& operator=(const AbstractSocketClient&) = delete;

    // Blocks until connected. A refused or failed connection throws std::system_error and changes
    // nothing; so does a failed TLS handshake, with its reason. A client connects at most once.
    void Connect(const IPEndPoint& endPoint);
    // With a client context, Connect speaks TLS: it shows the context's certificate and requires a
    // host certificate that the context's authority signed for the address connected to, within
    // `handshakeLimit`. Set before Connect; without one the client speaks plain TCP.
    void SetTls(std::shared_ptr<const TlsContext> context,
                std::chrono::milliseconds handshakeLimit = std::chrono::milliseconds(5000));
    // Hands the message to the handler (throws std::runtime_error once the connection closed);
    // dropped silently without a handler.
    void SendAsync(const AbstractMessage& message);
    // The same for an envelope already written (KorvaneMessage::WriteEnvelope).
    void SendEnvelope(std::span<const uint8_t> envelope);
    void Close();
    // Closes and disposes the handler and forgets it. Waits for the connection's threads unless
    // called on one of them.
    virtual void Dispose();

    bool Connected() const { return connected; }
    HandlerPtr Handler() const;
    // The connection's TCP keep-alive option: false without one. Setting it changes the open
    // connection's option and does nothing before Connect or after Dispose.
    bool KeepAlive() const;
    void SetKeepAlive(bool enabled);

    SocketEvent<void(const HandlerPtr&)> ConnectionEvent;
    SocketEvent<void(const HandlerPtr&)> CloseConnectionEvent;
    SocketEvent<void(const HandlerPtr&, const MessagePtr&)> ReceiveMessageEvent;

protected:
    virtual HandlerPtr GetHandler(std::unique_ptr<TcpSocket> socket) = 0;
    virtual void OnConnection(const HandlerPtr& handler);
    virtual void OnReceiveMessage(const HandlerPtr& handler, const MessagePtr& message);

private:
    void handler_ReceiveMessageEvent(const HandlerPtr& handler, const MessagePtr& message);
    void handler_CloseConnectionEvent(const HandlerPtr& handler);
    void handler_InReceivingEvent(const HandlerPtr& handler);
    void Unsubscribe(const HandlerPtr& handler);

    mutable engine::Mutex mutex_;
    HandlerPtr handler GUARDED_BY(mutex_);
    std::atomic<bool> connected{false};
    bool everConnected_ GUARDED_BY(mutex_) = false;
    std::shared_ptr<const TlsContext> tls_ GUARDED_BY(mutex_);
    std::chrono::milliseconds handshakeLimit_ GUARDED_BY(mutex_){5000};
};
