/*
 * Accepts TCP connections on one thread and gives each a handler with its own receive thread.
 * ThreadLoop takes at most one connection per call and leaves it to SetUpConnection, which wraps
 * the descriptor, makes and lists the handler, announces it and starts receiving. clientList_
 * holds the connections not yet closed, while accepted_ keeps handlers until their threads have
 * been waited for. Init must set listener_ before the thread starts, and Shutdown ends that thread
 * before it closes the listener.
 */
#include "bingo/net/AbstractSocketServer.h"

#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/SSLSocket.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <system_error>

AbstractSocketServer::AbstractSocketServer() {
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_ < 0) throw std::system_error(errno, std::system_category(), "eventfd");
}

AbstractSocketServer::~AbstractSocketServer() {
    AbstractSocketServer::Dispose();
    // Only after Dispose has ended the accept thread, which polls this descriptor.
    if (wake_ >= 0) ::close(wake_);
}

void AbstractSocketServer::Init(const IPEndPoint& endPoint) {
    if (listener_ >= 0) throw std::logic_error("server is already listening");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endPoint.Port);
    if (::inet_pton(AF_INET, endPoint.Address.c_str(), &address.sin_addr) != 1) {
        throw std::invalid_argument("not an IPv4 address: " + endPoint.Address);
    }
    // Non-blocking, because a connection can vanish between poll and accept4; a blocking accept
    // would then hang where WakeThread cannot reach it.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (fd < 0) throw std::system_error(errno, std::system_category(), "socket");
    // A restarted host must bind again while its old connections linger in TIME_WAIT; a port
    // someone still listens on stays refused.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 10) != 0) {
        int error = errno;
        ::close(fd);
        throw std::system_error(error, std::system_category(), "listen on " + endPoint.ToString());
    }
    socklen_t size = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    local_ = IPEndPoint{endPoint.Address, ntohs(address.sin_port)};
    // Assigned only once listening works, so a failed Init can be repeated.
    listener_ = fd;
    AbstractThread::Init();
}

void AbstractSocketServer::StartUp() { AbstractThread::StartUp(); }

IPEndPoint AbstractSocketServer::LocalEndPoint() const { return local_; }

void AbstractSocketServer::WakeThread() {
    // An eventfd takes 8-byte values. Nothing here reads the counter back, so one write keeps
    // wake_ readable and later polls on it return at once.
    uint64_t one = 1;
    [[maybe_unused]] ssize_t written = ::write(wake_, &one, sizeof(one));
}

void AbstractSocketServer::ThreadLoop() {
    if (listener_ < 0) {
        pollfd wait{wake_, POLLIN, 0};
        ::poll(&wait, 1, -1);
        return;
    }
    pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_, POLLIN, 0}};
    // A wake-up wins over a connection that is ready at the same moment.
    if (::poll(fds, 2, -1) < 0 || shutdown || (fds[1].revents & POLLIN)) return;
    if (!(fds[0].revents & POLLIN)) return;
    int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
        // These four mean that the connection went away or a signal came in; the next call simply
        // polls again.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED) {
            engine::Log::Warning(ThreadName(), std::string("accept failed: ") + std::system_category().message(errno));
            // Out of descriptors and the like: back off a little instead of spinning; a shutdown still wakes it.
            pollfd wait{wake_, POLLIN, 0};
            ::poll(&wait, 1, 100);
        }
        return;
    }
    SetUpConnection(fd);
}

std::unique_ptr<TcpSocket> AbstractSocketServer::WrapAccepted(int fd) {
    if (!serverCertificate) return std::make_unique<TcpSocket>(fd);
    auto secure = std::make_unique<SSLSocket>(fd, serverCertificate);
    // A shutdown ends a handshake in progress at once.
    secure->Authenticate(std::chrono::milliseconds(handshakeLimitMs_.load()), wake_);
    return secure;
}

void AbstractSocketServer::SetUpConnection(int fd) {
    HandlerPtr handler;
    // Whether a socket object took the descriptor, which then closes it.
    bool wrapped = false;
    const std::optional<std::string> failure = engine::Contain([&] {
        std::vector<HandlerPtr> finished;
        {
            engine::MutexLock lock(acceptedMutex_);
            // Finished handlers are only collected under the lock; Dispose joins threads, so it
            // runs after the lock is released.
            std::erase_if(accepted_, [&](const HandlerPtr& old) {
                if (!old->ReceiveEnded()) return false;
                finished.push_back(old);
                return true;
            });
        }
        for (const HandlerPtr& old : finished) {
            // A handler reports ReceiveEnded after raising its close event, so unsubscribing first
            // loses nothing here.
            Unsubscribe(old);
            old->Dispose();
        }
        std::unique_ptr<TcpSocket> socket;
        try {
            socket = WrapAccepted(fd);
        } catch (...) {
            wrapped = true;  // a socket made and destroyed on the way out closed it
            throw;
        }
        wrapped = true;
        handler = GetHandler(std::move(socket));
        {
            engine::MutexLock lock(acceptedMutex_);
            // Kept before receiving starts, so Dispose finds the handler even if a later step
            // throws.
            accepted_.push_back(handler);
        }
        handler->SetKeepAlive(KeepAlive);
        handler->ReceiveMessageEvent.Add(ReceiveMessageDelegate::Bind(this, &AbstractSocketServer::OnReceiveMessage));
        handler->CloseConnectionEvent.Add(
            SocketConnectionDelegate::Bind(this, &AbstractSocketServer::clientHandler_CloseConnectionEvent));
        // Listed before ConnectionEvent and StartReceive, so subscribers find the client in the
        // list and a close event finds an entry to remove.
        clientList_.AddClient(GetClientInfo(handler));
        OnConnection(handler);
        handler->StartReceive();
    });
    if (failure) {
        // This connection is abandoned; the server goes on with the next one.
        engine::Log::Warning(ThreadName(), "setting up a connection failed: " + *failure);
        // Undoes the listing and subscriptions if a handler was made. Otherwise the descriptor is
        // closed here only when no socket took it, since a second close could hit a number already
        // reused by another thread.
        if (handler) {
            clientList_.RemoveClient(clientList_[handler]);
            Unsubscribe(handler);
            handler->Dispose();
        } else if (!wrapped) {
            ::close(fd);
        }
    }
}

std::shared_ptr<ClientInfo> AbstractSocketServer::GetClientInfo(const HandlerPtr& handler) {
    return std::make_shared<ClientInfo>(handler);
}

void AbstractSocketServer::clientHandler_CloseConnectionEvent(const HandlerPtr& handler) {
    // Removed first, so subscribers no longer see the client in the list.
    clientList_.RemoveClient(clientList_[handler]);
    CloseConnectionEvent.Raise(handler);
}

void AbstractSocketServer::OnReceiveMessage(const HandlerPtr& handler, const MessagePtr& message) {
    ReceiveMessageEvent.Raise(handler, message);
}

void AbstractSocketServer::OnConnection(const HandlerPtr& handler) { ConnectionEvent.Raise(handler); }

void AbstractSocketServer::Unsubscribe(const HandlerPtr& handler) {
    handler->ReceiveMessageEvent.Remove(ReceiveMessageDelegate::Bind(this, &AbstractSocketServer::OnReceiveMessage));
    handler->CloseConnectionEvent.Remove(
        SocketConnectionDelegate::Bind(this, &AbstractSocketServer::clientHandler_CloseConnectionEvent));
}

void AbstractSocketServer::Shutdown() {
    // The accept thread ends first, so no connection is added while the others close.
    AbstractThread::Shutdown();
    if (listener_ >= 0) {
        ::close(listener_);
        listener_ = -1;
    }
    // A copy, because closing makes the receive threads remove their entries meanwhile.
    std::vector<std::shared_ptr<ClientInfo>> clients = clientList_.CloneClientList();
    for (const auto& client : clients) {
        // The first pass shuts all sockets without waiting for deliveries; Close in the second
        // pass waits for each, so connections wind down together instead of one after another.
        if (HandlerPtr handler = client->TcpSocketClientHandler()) handler->shutSocket();
    }
    for (const auto& client : clients) {
        if (HandlerPtr handler = client->TcpSocketClientHandler()) {
            try {
                handler->Close();
            } catch (const std::exception& e) {
                engine::Log::Warning(ThreadName(), std::string("closing a connection failed: ") + e.what());
            }
        }
    }
}

void AbstractSocketServer::Dispose() {
    Shutdown();
    // Waits for every connection's threads, so no event reaches this server after it is gone.
    std::vector<HandlerPtr> handlers;
    {
        engine::MutexLock lock(acceptedMutex_);
        // Swapped out so that the lock is not held while threads are joined.
        handlers.swap(accepted_);
    }
    for (const HandlerPtr& handler : handlers) {
        try {
            handler->Dispose();
        } catch (const std::exception& e) {
            engine::Log::Warning(ThreadName(), std::string("disposing a connection failed: ") + e.what());
        }
        // After Dispose, so the close events raised while it waits still update clientList_ and
        // reach subscribers.
        Unsubscribe(handler);
    }
}
