#include "bingo/net/AbstractTcpSocketClientHandler.h"

#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <pthread.h>
#include <stdexcept>

namespace {

void NameThread(const char* name) { pthread_setname_np(pthread_self(), std::string(name).substr(0, 15).c_str()); }

void JoinUnlessSelf(std::thread& thread) {
    if (!thread.joinable()) return;
    if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
    } else {
        thread.join();
    }
}

}  // namespace

AbstractTcpSocketClientHandler::AbstractTcpSocketClientHandler(std::unique_ptr<TcpSocket> socket_)
    : socket(std::move(socket_)) {}

AbstractTcpSocketClientHandler::~AbstractTcpSocketClientHandler() {
    // Only reached once both threads have let go of the handler (or from one of them).
    sender_.Close();
    if (socket) socket->Close();
    JoinUnlessSelf(senderThread);
    JoinUnlessSelf(receiveThread);
}

void AbstractTcpSocketClientHandler::StartSender() {
    engine::MutexLock start(startMutex_);
    engine::MutexLock join(senderJoin_);
    if (senderThread.joinable() || !socket) return;
    senderThread = std::thread([self = shared_from_this()]() mutable {
        { engine::MutexLock started(self->startMutex_); }  // the thread object and id are assigned
        NameThread("sock-send");
        self->SenderThreadMain();
        self.reset();
    });
    senderId_ = senderThread.get_id();
}

void AbstractTcpSocketClientHandler::SenderThreadMain() {
    // A write the socket refused: the peer is gone, and the receive side learns it at once.
    if (!sender_.Run(*socket)) shutSocket();
}

std::string AbstractTcpSocketClientHandler::ToString() const {
    return std::string(ClassName()) + " with IPEndPoint = " + (socket ? socket->IPEndPoint() : std::string("none"));
}

bool AbstractTcpSocketClientHandler::Connected() const { return socket && socket->Connected(); }

bool AbstractTcpSocketClientHandler::KeepAlive() const { return socket && socket->KeepAlive(); }

void AbstractTcpSocketClientHandler::SetKeepAlive(bool enabled) {
    if (socket) socket->SetKeepAlive(enabled);
}

bool AbstractTcpSocketClientHandler::OnOwnThread() const {
    engine::MutexLock start(startMutex_);
    auto me = std::this_thread::get_id();
    return me == senderId_ || me == receiveId_;
}

bool AbstractTcpSocketClientHandler::OnReceiveThread() const {
    engine::MutexLock start(startMutex_);
    return std::this_thread::get_id() == receiveId_;
}

void AbstractTcpSocketClientHandler::StartReceive() {
    engine::MutexLock start(startMutex_);
    engine::MutexLock join(receiveJoin_);
    if (receiveStarted_.exchange(true)) return;
    try {
        receiveThread = std::thread([self = shared_from_this()]() mutable {
            { engine::MutexLock started(self->startMutex_); }  // the thread object and id are assigned
            NameThread("sock-receive");
            self->ReceiveThreadMain();
            self.reset();
        });
    } catch (...) {
        // No thread will raise the close event: the closer does.
        receiveStarted_ = false;
        throw;
    }
    receiveId_ = receiveThread.get_id();
}

void AbstractTcpSocketClientHandler::ReceiveThreadMain() {
    engine::ContainLogged(ClassName(), "receive failed: ", [&] { ProcessReceive(); });
    engine::ContainLogged(ClassName(), "close handler failed: ", [&] {
        Close();
        RaiseCloseConnectionEvent();
    });
    receiveEnded_ = true;
}

void AbstractTcpSocketClientHandler::OnReceiveMessage(ReceiveMessageStateObject rcvObj) {
    {
        engine::MutexLock lock(deliverMutex_);
        if (flagShutdown) return;
        delivering_ = true;
    }
    // A failing consumer loses only its message; the connection goes on.
    engine::ContainLogged(ClassName(), "message handler failed: ", [&] { RaiseReceiveMessageEvent(rcvObj); });
    {
        engine::MutexLock lock(deliverMutex_);
        delivering_ = false;
    }
    delivered_.notify_all();
}

void AbstractTcpSocketClientHandler::RaiseReceiveMessageEvent(const ReceiveMessageStateObject& stateObj) {
    stateObj.Handler->ReceiveMessageEvent.Raise(stateObj.Handler, stateObj.Message);
}

void AbstractTcpSocketClientHandler::OnReceivingMessage(const HandlerPtr& handler) { InReceivingEvent.Raise(handler); }

void AbstractTcpSocketClientHandler::SendAsync(const AbstractMessage& message) { SendEnvelope(message.GetEnvelope()); }

void AbstractTcpSocketClientHandler::SendEnvelope(std::span<const uint8_t> envelope) {
    if (!Connected()) throw std::runtime_error(ToString() + ": cannot send on a closed connection");
    switch (sender_.Send(*socket, envelope)) {
        case SocketSender::Result::Sent:
        case SocketSender::Result::Queued: return;
        case SocketSender::Result::Failed: shutSocket(); return;
        case SocketSender::Result::Closed:
            throw std::runtime_error(ToString() + ": cannot send on a closed connection");
        case SocketSender::Result::Full: break;
    }
    engine::Log::Warning(ClassName(), ToString() + ": the peer is not reading; more than " +
                                          std::to_string(SocketSender::kMaxMessages) + " messages or " +
                                          std::to_string(SocketSender::kMaxBytes) +
                                          " bytes wait to be sent; dropping the connection");
    shutSocket();
    throw std::runtime_error(ToString() + ": send queue full; the connection was dropped");
}

bool AbstractTcpSocketClientHandler::Delivering() const {
    engine::MutexLock lock(deliverMutex_);
    return delivering_;
}

void AbstractTcpSocketClientHandler::WaitForDelivery() {
    engine::MutexLock lock(deliverMutex_);
    lock.Wait(delivered_, [&]() REQUIRES(deliverMutex_) { return !delivering_; });
}

void AbstractTcpSocketClientHandler::JoinSender() {
    engine::MutexLock lock(senderJoin_);
    if (senderThread.joinable() && senderThread.get_id() != std::this_thread::get_id()) senderThread.join();
}

void AbstractTcpSocketClientHandler::shutSocket() {
    flagShutdown = true;
    sender_.Close();
    // Marked in the same step as the shutdown, so the receive thread it wakes sees it.
    engine::MutexLock lock(closeMutex_);
    if (socket && socket->Close()) closeEventPending_ = true;
}

void AbstractTcpSocketClientHandler::Close() {
    shutSocket();
    if (!OnReceiveThread()) WaitForDelivery();
    // Ends at once: the queue is closed and a write in progress fails on the shut socket.
    JoinSender();
    bool pending;
    {
        engine::MutexLock lock(closeMutex_);
        pending = closeEventPending_;
    }
    if (pending) OnCloseConnection(shared_from_this());
}

void AbstractTcpSocketClientHandler::OnCloseConnection(const HandlerPtr&) {
    // The receive thread raises the pending event as it ends; without one, the closer does.
    if (!receiveStarted_) RaiseCloseConnectionEvent();
}

void AbstractTcpSocketClientHandler::RaiseCloseConnectionEvent() {
    {
        engine::MutexLock lock(closeMutex_);
        if (!closeEventPending_) return;
        closeEventPending_ = false;
    }
    HandlerPtr self = shared_from_this();
    CloseConnectionEvent.Raise(self);
}

void AbstractTcpSocketClientHandler::Dispose() {
    Close();
    if (OnOwnThread()) return;  // the socket is released by the destructor
    engine::MutexLock lock(receiveJoin_);
    if (receiveThread.joinable()) {
        // Close released the receive thread; it raises the close event and ends.
        receiveThread.join();
        if (socket) socket->Dispose();
    }
}
