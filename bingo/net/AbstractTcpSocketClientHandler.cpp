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

AbstractTcpSocketClientHandler::AbstractTcpSocketClientHandler(std::unique_ptr<TcpSocket> socket_, bool useReceiveQueue)
    : socket(std::move(socket_)) {
    if (useReceiveQueue) receiveQueue = std::make_unique<SocketReceiveQueue<ReceiveMessageStateObject>>();
}

AbstractTcpSocketClientHandler::~AbstractTcpSocketClientHandler() {
    // Only reached once both threads have let go of the handler (or from one of them).
    if (receiveQueue) receiveQueue->Cancel();
    if (socket) socket->Close();
    JoinUnlessSelf(dequeuerThread);
    JoinUnlessSelf(receiveThread);
}

void AbstractTcpSocketClientHandler::StartDequeuer() {
    std::lock_guard start(startMutex_);
    std::lock_guard join(dequeuerJoin_);
    if (!receiveQueue || dequeuerThread.joinable()) return;
    dequeuerThread = std::thread([self = shared_from_this()]() mutable {
        { std::lock_guard started(self->startMutex_); }  // the thread object and id are assigned
        NameThread("sock-dequeue");
        self->ReceiveDequeuer();
        self.reset();
    });
    dequeuerId_ = dequeuerThread.get_id();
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
    std::lock_guard start(startMutex_);
    auto me = std::this_thread::get_id();
    return me == dequeuerId_ || me == receiveId_;
}

void AbstractTcpSocketClientHandler::StartReceive() {
    std::lock_guard start(startMutex_);
    std::lock_guard join(receiveJoin_);
    if (receiveStarted_.exchange(true)) return;
    receiveThread = std::thread([self = shared_from_this()]() mutable {
        { std::lock_guard started(self->startMutex_); }  // the thread object and id are assigned
        NameThread("sock-receive");
        self->ReceiveThreadMain();
        self.reset();
    });
    receiveId_ = receiveThread.get_id();
}

void AbstractTcpSocketClientHandler::ReceiveThreadMain() {
    engine::ContainLogged(ClassName(), "receive failed: ", [&] { ProcessReceive(); });
    try {
        // The peer ended the stream: what it sent before still reaches the consumer.
        if (receiveQueue && !flagShutdown) {
            receiveQueue->CompleteAdding();
            JoinDequeuer();
        }
        Close();
        JoinDequeuer();
        RaiseCloseConnectionEvent();
    } catch (...) {
        engine::Log::Error(ClassName(), "close handler failed: " + engine::CurrentExceptionText());
    }
    receiveEnded_ = true;
}

void AbstractTcpSocketClientHandler::OnReceiveMessage(ReceiveMessageStateObject rcvObj) {
    if (receiveQueue) {
        receiveQueue->Push(std::move(rcvObj));
    } else {
        RaiseReceiveMessageEvent(rcvObj);
    }
}

void AbstractTcpSocketClientHandler::RaiseReceiveMessageEvent(const ReceiveMessageStateObject& stateObj) {
    stateObj.Handler->ReceiveMessageEvent.Raise(stateObj.Handler, stateObj.Message);
}

void AbstractTcpSocketClientHandler::OnReceivingMessage(const HandlerPtr& handler) { InReceivingEvent.Raise(handler); }

void AbstractTcpSocketClientHandler::ReceiveDequeuer() {
    while (!flagShutdown) {
        std::optional<ReceiveMessageStateObject> item = receiveQueue->Take();
        if (!item) {
            flagShutdown = true;
            break;
        }
        if (flagShutdown) break;
        // A failing consumer loses only its message; the connection goes on.
        engine::ContainLogged(ClassName(), "message handler failed: ", [&] { RaiseReceiveMessageEvent(*item); });
    }
}

void AbstractTcpSocketClientHandler::SendAsync(const AbstractMessage& message) {
    std::lock_guard gate(sendDone_);
    if (!Connected()) throw std::runtime_error(ToString() + ": cannot send on a closed connection");
    std::vector<uint8_t> envelope = message.GetEnvelope();
    socket->Send(envelope);
}

void AbstractTcpSocketClientHandler::JoinDequeuer() {
    std::lock_guard lock(dequeuerJoin_);
    if (dequeuerThread.joinable() && dequeuerThread.get_id() != std::this_thread::get_id()) dequeuerThread.join();
}

void AbstractTcpSocketClientHandler::shutSocket() {
    flagShutdown = true;
    if (receiveQueue) receiveQueue->Cancel();
    // Marked in the same step as the shutdown, so the receive thread it wakes sees it.
    std::lock_guard lock(closeMutex_);
    if (socket && socket->Close()) closeEventPending_ = true;
}

void AbstractTcpSocketClientHandler::Close() {
    shutSocket();
    // Only now wait for the dequeuer: a reply it is sending to a peer that stopped reading fails
    // once the socket is shut down, instead of holding this close for as long as the peer likes.
    JoinDequeuer();
    bool pending;
    {
        std::lock_guard lock(closeMutex_);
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
        std::lock_guard lock(closeMutex_);
        if (!closeEventPending_) return;
        closeEventPending_ = false;
    }
    HandlerPtr self = shared_from_this();
    CloseConnectionEvent.Raise(self);
}

void AbstractTcpSocketClientHandler::Dispose() {
    Close();
    if (OnOwnThread()) return;  // the socket is released by the destructor
    std::lock_guard lock(receiveJoin_);
    if (receiveThread.joinable()) {
        // Close released the receive thread; it raises the close event and ends.
        receiveThread.join();
        if (socket) socket->Dispose();
    }
}
