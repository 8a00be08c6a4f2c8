#pragma once

#include "bingo/net/AbstractMessage.h"
#include "bingo/net/SocketReceiveQueue.h"
#include "bingo/net/ReceiveMessageStateObject.h"
#include "bingo/net/SocketDelegates.h"
#include "bingo/net/SocketEvent.h"
#include "bingo/net/TcpSocket.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

// One connection: a receive thread that cuts the byte stream into messages, a dequeuer thread that
// hands each message to ReceiveMessageEvent in arrival order, and a send gate that lets one sender
// through at a time. Handlers live in shared pointers; their threads keep them alive until closed.
//
// Threads: ReceiveMessageEvent runs on the dequeuer thread; CloseConnectionEvent runs on the
// receive thread, after the dequeuer has ended, once: for the Close that shut the socket down.
// When the peer ends the stream, the messages already received are delivered before the close;
// a local Close drops those not yet delivered.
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
    virtual void OnReceiveMessage(ReceiveMessageStateObject rcvObj);
    virtual void OnCloseConnection(const HandlerPtr& closedHandler);
    virtual void OnReceivingMessage(const HandlerPtr& handler);
    // Starts the receive thread.
    virtual void StartReceive();
    // Waits for the send gate, then sends the whole envelope. Throws std::runtime_error when the
    // connection is already closed; a failure during the send is not reported.
    virtual void SendAsync(const AbstractMessage& message);
    // Shuts the socket down (which fails a send blocked on a peer that stopped reading), ends the
    // dequeuer (waiting for it unless called on it) and, the first time, raises
    // CloseConnectionEvent on the receive thread.
    virtual void Close();
    // Close's first step alone: drops what is queued and shuts the socket down, waiting for
    // nothing. Closing several connections shuts them all first, so a dequeuer of one that waits
    // for a lock held by another's blocked send is released before anyone waits for it.
    void shutSocket();

    bool Connected() const;
    // The receive thread has run to its end (close event raised); Dispose then returns at once.
    bool ReceiveEnded() const { return receiveEnded_; }
    bool KeepAlive() const;
    void SetKeepAlive(bool enabled);

    SocketEvent<void(const HandlerPtr&, const MessagePtr&)> ReceiveMessageEvent;
    SocketEvent<void(const HandlerPtr&)> CloseConnectionEvent;
    SocketEvent<void(const HandlerPtr&)> InReceivingEvent;

protected:
    AbstractTcpSocketClientHandler(std::unique_ptr<TcpSocket> socket, bool useReceiveQueue);
    // Called once the handler is owned by a shared pointer.
    void StartDequeuer();
    // The receive thread's work: read until the connection ends.
    virtual void ProcessReceive() = 0;
    void RaiseReceiveMessageEvent(const ReceiveMessageStateObject& stateObj);

    // Made at construction; its calls are safe from any thread until Dispose releases it, once
    // both threads have ended.
    std::unique_ptr<TcpSocket> socket;

private:
    void ReceiveDequeuer();
    void ReceiveThreadMain();
    void RaiseCloseConnectionEvent();
    bool OnOwnThread() const;
    void JoinDequeuer();

    // The send gate: one sender at a time.
    std::mutex sendDone_;
    // Made at construction and never replaced; the queue has its own lock.
    std::unique_ptr<SocketReceiveQueue<ReceiveMessageStateObject>> receiveQueue;
    std::atomic<bool> flagShutdown{false};
    // Held while a thread is started and its id recorded; the thread takes it once before it runs,
    // so it sees its own id and thread object assigned.
    mutable std::mutex startMutex_;
    std::thread::id dequeuerId_;  // GUARDED_BY(startMutex_)
    std::thread::id receiveId_;   // GUARDED_BY(startMutex_)
    // Ordered after startMutex_; held while a thread is waited for.
    std::mutex dequeuerJoin_;
    std::thread dequeuerThread;  // GUARDED_BY(dequeuerJoin_)
    std::mutex receiveJoin_;
    std::thread receiveThread;  // GUARDED_BY(receiveJoin_)
    std::mutex closeMutex_;
    bool closeEventPending_ = false;  // GUARDED_BY(closeMutex_)
    std::atomic<bool> receiveStarted_{false};
    std::atomic<bool> receiveEnded_{false};
};
