#pragma once

#include "bingo/net/AbstractSocketClient.h"
#include "bingo/net/SocketTimer.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <atomic>
#include <memory>

// The bingo model's connection to the local host. Once connected it sends a keep-alive every
// second; the seventh tick after six that no message of the host followed (or the first tick
// after the connection closed) closes the connection and raises DisconnectedEvent, once.
// Keep-alive replies go no further; every other message that deciphers and decodes reaches
// ReceiveMessageEvent.
//
// DisconnectedEvent runs on the keep-alive timer thread (or on the caller of a manual tick).
class KorvaneClient : public AbstractSocketClient {
public:
    explicit KorvaneClient(KeepAliveTicks ticks = KeepAliveTicks::Timer);
    ~KorvaneClient() override;

    // Also stops the keep-alive timer, waiting for a running tick unless called from inside it.
    void Dispose() override;

    // One keep-alive tick: the timer calls it every second; with KeepAliveTicks::Manual the owner does.
    void keepAlive();
    // Keep-alives sent since the host's last message.
    int KeepAliveFlag() const { return keepAliveFlag_; }

    SocketEvent<void(const HandlerPtr&)> DisconnectedEvent;

protected:
    HandlerPtr GetHandler(std::unique_ptr<TcpSocket> socket) override;
    void OnConnection(const HandlerPtr& handler) override;
    void OnReceiveMessage(const HandlerPtr& handler, const MessagePtr& message) override;

private:
    void sendKeepAlive();
    void StopTimer();

    KeepAliveTicks ticks_;
    std::atomic<int> keepAliveFlag_{0};
    std::atomic<bool> givenUp_{false};
    engine::Mutex timerMutex_;
    std::unique_ptr<SocketTimer> m_timer GUARDED_BY(timerMutex_);
    HandlerPtr keepAliveHandler_ GUARDED_BY(timerMutex_);
};
