#pragma once

#include "bingo/net/AbstractMessage.h"
#include "bingo/net/ReceiveMessageStateObject.h"
#include "bingo/net/SocketDelegates.h"
#include "bingo/net/SocketEvent.h"
#include "bingo/net/SocketSender.h"
#include "bingo/net/TcpSocket.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <span>
#include <string>
#include <thread>

// One connection: a receive thread that cuts the byte stream into messages and hands each to
// ReceiveMessageEvent itself, in arrival order, and a sender with a bounded queue and a thread of
// its own, so that no send waits for the peer. What the connection holds of received bytes is one
// message under assembly (bounded by the framing) and the rest of one read. Handlers live in
// shared pointers; their threads keep them alive until closed.
//
// Threads: ReceiveMessageEvent and CloseConnectionEvent run on the receive thread, the close event
// last, once: for the Close that shut the socket down. When the peer ends the stream, what it sent
// before has reached the consumer; nothing reaches it once a Close from another thread returned.
// A consumer that takes long delays only this connection's reading.
class AbstractTcpSocketClientHandler : public std::enable_shared_from_this<AbstractTcpSocketClientHandler> {
public:
    virtual ~AbstractTcpSocketClientHandler();
    AbstractTcpSocketClientHandler(const AbstractTcpSocketClientHandler&) = delete;
    AbstractTcpSocketClientHandler& operator=(const AbstractTcpSocketClientHandler&) = delete;

    // "<class> with IPEndPoint = <address:port>".
    virtual std::string ToString() const;
    virtual const char* ClassName() const = 0;
    // Close, then release the socket once the receive thread has ended.
    virtual void Dispose();
    // A fresh empty message of the protocol.
    virtual std::unique_ptr<AbstractMessage> GetMessageInstance() const = 0;
    // Raises ReceiveMessageEvent unless the connection is closing; a failing consumer loses only
    // its message.
    virtual void OnReceiveMessage(ReceiveMessageStateObject rcvObj);
    virtual void OnCloseConnection(const HandlerPtr& closedHandler);
    virtual void OnReceivingMessage(const HandlerPtr& handler);
    // Starts the receive thread. When it cannot start, throws, and Close then raises the close event.
    virtual void StartReceive();
    // Hands the envelope to this connection's sender and returns without waiting for the peer.
    // Throws std::runtime_error when the connection is closed, and when the sender's queue is over
    // its bound, which also drops the peer (logged). A failure while sending is not reported; it
    // ends the connection.
    virtual void SendAsync(const AbstractMessage& message);
    // The same for an envelope already written, which is copied only when it must wait.
    void SendEnvelope(std::span<const uint8_t> envelope);
    // Shuts the socket down and stops the sender; unless called on the receive thread, waits for
    // a message being delivered, so none is delivered after Close returns. The first time, the
    // receive thread then raises CloseConnectionEvent.
    virtual void Close();
    // Close's first step alone: drops what waits to be sent and shuts the socket down, waiting for
    // nothing, so it is safe from any thread and under any lock.
    void shutSocket();

    bool Connected() const;
    // The receive thread has run to its end (close event raised); Dispose then returns at once.
    bool ReceiveEnded() const { return receiveEnded_; }
    // A consumer is handling one of this connection's messages, so nothing more is read meanwhile.
    bool Delivering() const;
    // Bytes waiting for the sender thread.
    size_t SendBacklog() const { return sender_.Backlog(); }
    // For the owner's once-a-second check: how many checks in a row found sends waiting that the
    // peer has not taken a byte of since the check before.
    int CountSendStall() { return sender_.CountStall(); }
    bool KeepAlive() const;
    void SetKeepAlive(bool enabled);

    SocketEvent<void(const HandlerPtr&, const MessagePtr&)> ReceiveMessageEvent;
    SocketEvent<void(const HandlerPtr&)> CloseConnectionEvent;
    SocketEvent<void(const HandlerPtr&)> InReceivingEvent;

protected:
    explicit AbstractTcpSocketClientHandler(std::unique_ptr<TcpSocket> socket);
    // Called once the handler is owned by a shared pointer.
    void StartSender();
    // The receive thread's work: read until the connection ends.
    virtual void ProcessReceive() = 0;
    void RaiseReceiveMessageEvent(const ReceiveMessageStateObject& stateObj);

    // Made at construction; its calls are safe from any thread until Dispose releases it, once
    // both threads have ended.
    std::unique_ptr<TcpSocket> socket;

private:
    void SenderThreadMain();
    void ReceiveThreadMain();
    void RaiseCloseConnectionEvent();
    bool OnOwnThread() const;
    bool OnReceiveThread() const;
    void WaitForDelivery();
    void JoinSender();

    // Locks itself.
    SocketSender sender_;
    std::atomic<bool> flagShutdown{false};
    // Held while a thread is started and its id recorded; the thread takes it once before it runs,
    // so it sees its own id and thread object assigned.
    mutable engine::Mutex startMutex_;
    std::thread::id senderId_ GUARDED_BY(startMutex_);
    std::thread::id receiveId_ GUARDED_BY(startMutex_);
    // Ordered after startMutex_; held while a thread is waited for.
    engine::Mutex senderJoin_;
    std::thread senderThread GUARDED_BY(senderJoin_);
    engine::Mutex receiveJoin_;
    std::thread receiveThread GUARDED_BY(receiveJoin_);
    // Never held while a consumer runs: a Close waits on `delivered_` for the flag to drop.
    mutable engine::Mutex deliverMutex_;
    std::condition_variable delivered_;
    bool delivering_ GUARDED_BY(deliverMutex_) = false;
    engine::Mutex closeMutex_;
    bool closeEventPending_ GUARDED_BY(closeMutex_) = false;
    std::atomic<bool> receiveStarted_{false};
    std::atomic<bool> receiveEnded_{false};
};
