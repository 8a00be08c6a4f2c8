#include "bingo/net/KorvaneClient.h"

#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/AsyncSocketClientHandlerReceiveQueue.h"
#include "bingo/net/KorvaneMessage.h"
#include "engine/runtime/Log.h"

namespace {
constexpr int kUnansweredLimit = 6;
}

KorvaneClient::KorvaneClient(KeepAliveTicks ticks) : ticks_(ticks) {}

KorvaneClient::~KorvaneClient() { Dispose(); }

void KorvaneClient::Dispose() {
    StopTimer();
    AbstractSocketClient::Dispose();
}

HandlerPtr KorvaneClient::GetHandler(std::unique_ptr<TcpSocket> socket) {
    return AsyncSocketClientHandlerReceiveQueue::Create(std::move(socket));
}

void KorvaneClient::OnConnection(const HandlerPtr& handler) {
    {
        engine::MutexLock lock(timerMutex_);
        keepAliveHandler_ = handler;
    }
    sendKeepAlive();
    AbstractSocketClient::OnConnection(handler);
}

void KorvaneClient::sendKeepAlive() {
    if (ticks_ != KeepAliveTicks::Timer) return;
    try {
        engine::MutexLock lock(timerMutex_);
        m_timer = std::make_unique<SocketTimer>(
            std::chrono::milliseconds(1000), [this] { keepAlive(); }, "KorvaneClient-t");
        m_timer->Start();
    } catch (const std::exception& e) {
        // The connection then runs without keep-alive.
        engine::Log::Warning("KorvaneClient", std::string("keep-alive timer not started: ") + e.what());
    }
}

void KorvaneClient::StopTimer() {
    std::unique_ptr<SocketTimer> stopping;
    {
        engine::MutexLock lock(timerMutex_);
        stopping = std::move(m_timer);
    }
    // Outside the lock: a tick in progress may need it.
    if (stopping) stopping->Stop();
}

void KorvaneClient::keepAlive() {
    HandlerPtr handler;
    {
        engine::MutexLock lock(timerMutex_);
        handler = keepAliveHandler_;
    }
    if (!handler || givenUp_) return;
    if (handler->Connected() && keepAliveFlag_ < kUnansweredLimit) {
        // Counted before sending: a reply that beats the count must still clear it.
        ++keepAliveFlag_;
        try {
            handler->SendAsync(KorvaneMessage::KeepAliveMessage());
        } catch (const std::exception&) {
            // The connection closed meanwhile; the next tick gives it up.
        }
        return;
    }
    if (givenUp_.exchange(true)) return;
    engine::Log::Info("KorvaneClient", "斷線");
    handler->Close();
    {
        // Only stopped here: Dispose on another thread destroys it, waiting for this tick.
        engine::MutexLock lock(timerMutex_);
        if (m_timer) m_timer->Stop();
    }
    DisconnectedEvent.Raise(handler);
}

void KorvaneClient::OnReceiveMessage(const HandlerPtr& handler, const MessagePtr& message) {
    auto* korvane = dynamic_cast<const KorvaneMessage*>(message.get());
    if (!korvane) return;
    // Any message shows the host alive: one busy answering requests answers keep-alives late.
    keepAliveFlag_ = 0;
    if (korvane->OP_Code() == KorvaneMessage::OpKeepAlive) return;
    try {
        korvane->ReceiveData();
    } catch (const std::exception& e) {
        engine::Log::Warning("KorvaneClient",
                             "dropped a message of op " + std::to_string(korvane->OP_Code()) + ": " + e.what());
        return;
    }
    AbstractSocketClient::OnReceiveMessage(handler, message);
}
