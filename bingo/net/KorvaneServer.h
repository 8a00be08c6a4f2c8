#pragma once

#include "bingo/net/AbstractSocketServer.h"
#include "bingo/net/SocketTimer.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <memory>
#include <optional>
#include <vector>

// The local host's listening server: answers every keep-alive, passes every other message that
// deciphers and decodes to ReceiveMessageEvent, and gives up a connection that has kept silent for
// six to seven idle checks after the last message it sent (never one that has sent no keep-alive
// yet, for silence alone; checks while this host handles one of its messages do not count), or
// whose peer has taken nothing of what waits to be sent to it for as long. A connection that has
// closed is left to its close event, however late that comes; only one whose receive thread ended
// without the event reaching this server is given up, as lost.
//
// DisconnectedEvent runs on the timer thread (or on the caller of a manual tick).
class KorvaneServer : public AbstractSocketServer {
public:
    explicit KorvaneServer(KeepAliveTicks ticks = KeepAliveTicks::Timer);
    ~KorvaneServer() override;

    void StartUp() override;
    // Also stops the idle check.
    void Shutdown() override;
    std::string ThreadName() const override { return "KorvaneServer"; }

    // One idle check: the timer calls it every second; with KeepAliveTicks::Manual the owner does.
    void timer_check_timeout();

    // The idle count of a watched connection: -1 before its first keep-alive, else checks since its
    // last message.
    std::optional<int> IdleCount(const HandlerPtr& handler) const;
    size_t WatchedCount() const;

    SocketEvent<void(const HandlerPtr&)> DisconnectedEvent;

    HandlerPtr GetHandler(std::unique_ptr<TcpSocket> socket) override;
    void OnReceiveMessage(const HandlerPtr& handler, const MessagePtr& message) override;
    void OnConnection(const HandlerPtr& handler) override;

private:
    void KorvaneServer_CloseConnectionEvent(const HandlerPtr& handler);
    void Forget(const HandlerPtr& handler) REQUIRES(bookkeeping_);

    KeepAliveTicks ticks_;
    // Made by StartUp and stopped by Shutdown, both on the owner's thread.
    std::unique_ptr<SocketTimer> timer;
    // Never held while closing a handler or raising an event.
    mutable engine::Mutex bookkeeping_;
    std::vector<HandlerPtr> DicCounts GUARDED_BY(bookkeeping_);
    engine::OrderedMap<HandlerPtr, int> m_dicHandler GUARDED_BY(bookkeeping_);
};
