#pragma once

#include "bingo/net/IPEndPoint.h"
#include "bingo/net/SocketDelegates.h"
#include "bingo/net/SocketEvent.h"
#include "bingo/net/TcpSocket.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <atomic>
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
    // nothing. A client connects at most once.
    void Connect(const IPEndPoint& endPoint);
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
    bool keepAlive_ GUARDED_BY(mutex_) = false;
};
