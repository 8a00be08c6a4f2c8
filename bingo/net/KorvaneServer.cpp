#include "bingo/net/KorvaneServer.h"

#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/AsyncSocketClientHandlerReceiveQueue.h"
#include "bingo/net/KorvaneMessage.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <algorithm>

namespace {
constexpr int kGiveUpCount = 6;

// Shut down, with its receive thread still to raise the close event that takes it off the books. A
// peer that closed in order looks like this until that thread gets to it, which on a loaded
// machine may be after a check: the close is no loss, and the event reports it.
bool KorvaneServerCloseUnderWay(const HandlerPtr& handler) { return !handler->Connected() && !handler->ReceiveEnded(); }
}  // namespace

KorvaneServer::KorvaneServer(KeepAliveTicks ticks) : ticks_(ticks) {
    CloseConnectionEvent.Add(SocketConnectionDelegate::Bind(this, &KorvaneServer::KorvaneServer_CloseConnectionEvent));
}

KorvaneServer::~KorvaneServer() {
    Dispose();
    engine::MutexLock lock(bookkeeping_);
    DicCounts.clear();
    m_dicHandler.Clear();
}

void KorvaneServer::StartUp() {
    AbstractSocketServer::StartUp();
    if (ticks_ == KeepAliveTicks::Timer && !timer) {
        timer = std::make_unique<SocketTimer>(
            std::chrono::milliseconds(1000), [this] { timer_check_timeout(); }, "KorvaneServer-t");
        timer->Start();
    }
}

void KorvaneServer::Shutdown() {
    if (timer) timer->Stop();
    AbstractSocketServer::Shutdown();
}

HandlerPtr KorvaneServer::GetHandler(std::unique_ptr<TcpSocket> socket) {
    return AsyncSocketClientHandlerReceiveQueue::Create(std::move(socket));
}

void KorvaneServer::OnConnection(const HandlerPtr& handler) {
    {
        engine::MutexLock lock(bookkeeping_);
        if (std::find(DicCounts.begin(), DicCounts.end(), handler) == DicCounts.end()) {
            DicCounts.push_back(handler);
            m_dicHandler.Set(handler, -1);
        }
    }
    AbstractSocketServer::OnConnection(handler);
}

void KorvaneServer::OnReceiveMessage(const HandlerPtr& handler, const MessagePtr& message) {
    auto* korvane = dynamic_cast<const KorvaneMessage*>(message.get());
    if (!korvane) return;
    const bool keepAlive = korvane->OP_Code() == KorvaneMessage::OpKeepAlive;
    {
        // Once a connection keeps alive, whatever it sends shows it alive: a client busy with its
        // requests while its keep-alive timer lags is not silent. One that never sent a keep-alive
        // stays exempt.
        engine::MutexLock lock(bookkeeping_);
        int* count = m_dicHandler.Find(handler);
        if (count && (keepAlive || *count >= 0)) *count = 0;
    }
    if (keepAlive) {
        // A failed reply is not reported; the peer's missing reply ends the connection.
        try {
            handler->SendAsync(KorvaneMessage::KeepAliveMessage());
        } catch (const std::exception&) {
        }
        return;
    }
    try {
        korvane->ReceiveData();
    } catch (const std::exception& e) {
        engine::Log::Warning("KorvaneServer", handler->ToString() + ": dropped a message of op " +
                                                  std::to_string(korvane->OP_Code()) + ": " + e.what());
        return;
    }
    AbstractSocketServer::OnReceiveMessage(handler, message);
}

void KorvaneServer::Forget(const HandlerPtr& handler) {
    std::erase(DicCounts, handler);
    m_dicHandler.Remove(handler);
}

void KorvaneServer::KorvaneServer_CloseConnectionEvent(const HandlerPtr& handler) {
    engine::MutexLock lock(bookkeeping_);
    Forget(handler);
}

void KorvaneServer::timer_check_timeout() {
    std::vector<std::pair<HandlerPtr, const char*>> givenUp;
    {
        engine::MutexLock lock(bookkeeping_);
        for (const HandlerPtr& handler : std::vector<HandlerPtr>(DicCounts)) {
            const char* reason = nullptr;
            if (KorvaneServerCloseUnderWay(handler)) continue;
            if (!handler->Connected()) {
                // Its receive thread ended without the close event reaching these books.
                reason = "connection lost";
            } else if (handler->CountSendStall() > kGiveUpCount) {
                // A peer that takes none of what is sent to it is as gone as a silent one.
                reason = "not reading what is sent to it";
            }
            if (!reason) continue;
            Forget(handler);
            givenUp.emplace_back(handler, reason);
        }
        for (auto it = m_dicHandler.begin(); it != m_dicHandler.end();) {
            if (KorvaneServerCloseUnderWay(it->first)) {
                ++it;
            } else if (it->second >= kGiveUpCount) {
                HandlerPtr handler = it->first;
                std::erase(DicCounts, handler);
                it = m_dicHandler.erase(it);
                givenUp.emplace_back(std::move(handler), "keep-alive silence");
            } else {
                // While this host's consumer works on one of its messages the connection is not
                // read, so its silence is ours: that check does not count.
                if (it->second >= 0 && !it->first->Delivering()) ++it->second;
                ++it;
            }
        }
    }
    // Outside the lock, and only shut down, never waited for: the handler's receive thread may be
    // waiting for the bookkeeping lock, or for a consumer's lock. The receive thread raises the
    // close event.
    for (const auto& [handler, reason] : givenUp) {
        // A given-up connection ends the player's game: say why where the player's console shows it.
        engine::Log::Warning("KorvaneServer", handler->ToString() + ": given up: " + reason);
        engine::ContainLogged("KorvaneServer", "giving up a connection failed: ", [&] {
            handler->shutSocket();
            DisconnectedEvent.Raise(handler);
        });
    }
}

std::optional<int> KorvaneServer::IdleCount(const HandlerPtr& handler) const {
    engine::MutexLock lock(bookkeeping_);
    const int* count = m_dicHandler.Find(handler);
    return count ? std::optional<int>(*count) : std::nullopt;
}

size_t KorvaneServer::WatchedCount() const {
    engine::MutexLock lock(bookkeeping_);
    return DicCounts.size();
}
