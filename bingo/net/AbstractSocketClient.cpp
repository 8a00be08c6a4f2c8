/*
 * Opens one client connection and passes its handler's events on to the client's own subscribers.
 * Connect builds the socket, with a TLS handshake when a context is set, has GetHandler wrap it,
 * subscribes to the handler and then starts receiving. Sending, closing and the keep-alive calls
 * fetch the handler under mutex_ and use it outside the lock, so a slow send or close does not
 * hold up other callers of Handler. Dispose takes the handler away, after which those calls do
 * nothing.
 */
#include "bingo/net/AbstractSocketClient.h"

#include "bingo/net/AbstractTcpSocketClientHandler.h"
#include "bingo/net/SSLSocket.h"
#include "engine/runtime/ScopeExit.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <stdexcept>
#include <system_error>

AbstractSocketClient::~AbstractSocketClient() { AbstractSocketClient::Dispose(); }

void AbstractSocketClient::Connect(const IPEndPoint& endPoint) {
    std::shared_ptr<const TlsContext> tls;
    std::chrono::milliseconds handshakeLimit;
    {
        engine::MutexLock lock(mutex_);
        if (everConnected_) throw std::logic_error("a socket client connects only once");
        // Copied under the lock, so a later SetTls does not alter this attempt and no lock is held
        // while connecting.
        tls = tls_;
        handshakeLimit = handshakeLimit_;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endPoint.Port);
    if (::inet_pton(AF_INET, endPoint.Address.c_str(), &address.sin_addr) != 1) {
        throw std::invalid_argument("not an IPv4 address: " + endPoint.Address);
    }
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0) throw std::system_error(errno, std::system_category(), "socket");
    // Liveness is the protocol's own keep-alive: a connection starts without the TCP option.
    int keepAlive = 0;
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &keepAlive, sizeof(keepAlive));
    int result;
    do {
        result = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // Saved first because close may overwrite errno.
        int error = errno;
        ::close(fd);
        throw std::system_error(error, std::system_category(), "connect to " + endPoint.ToString());
    }

    std::unique_ptr<TcpSocket> socket;
    if (tls) {
        auto secure = std::make_unique<SSLSocket>(fd, std::move(tls));
        try {
            secure->Authenticate(handshakeLimit, -1, endPoint.Address);
        } catch (const std::exception& e) {
            // Rethrown as system_error so that a failed handshake reaches the caller like a
            // refused connection; secure owns the descriptor and closes it.
            throw std::system_error(ECONNABORTED, std::system_category(), e.what());
        }
        socket = std::move(secure);
    } else {
        socket = std::make_unique<TcpSocket>(fd);
    }
    HandlerPtr made = GetHandler(std::move(socket));
    // Subscribing comes before StartReceive, or early messages would find no subscriber.
    made->ReceiveMessageEvent.Add(
        ReceiveMessageDelegate::Bind(this, &AbstractSocketClient::handler_ReceiveMessageEvent));
    made->CloseConnectionEvent.Add(
        SocketConnectionDelegate::Bind(this, &AbstractSocketClient::handler_CloseConnectionEvent));
    made->InReceivingEvent.Add(SocketConnectionDelegate::Bind(this, &AbstractSocketClient::handler_InReceivingEvent));
    {
        engine::MutexLock lock(mutex_);
        handler = made;
        // Set only here, so a failed attempt leaves the client free to call Connect again.
        everConnected_ = true;
    }
    connected = true;
    {
        // Runs when the scope ends, even if OnConnection throws: subscribers see the connection
        // before its first message, and the receive thread that raises the close event gets
        // started anyway.
        engine::ScopeExit startReceive([&] { made->StartReceive(); });
        OnConnection(made);
    }
}

void AbstractSocketClient::SetTls(std::shared_ptr<const TlsContext> context, std::chrono::milliseconds handshakeLimit) {
    engine::MutexLock lock(mutex_);
    tls_ = std::move(context);
    handshakeLimit_ = handshakeLimit;
}

HandlerPtr AbstractSocketClient::Handler() const {
    // The returned shared pointer keeps the handler alive for the caller even if Dispose runs
    // meanwhile.
    engine::MutexLock lock(mutex_);
    return handler;
}

void AbstractSocketClient::SendAsync(const AbstractMessage& message) {
    if (HandlerPtr current = Handler()) current->SendAsync(message);
}

void AbstractSocketClient::SendEnvelope(std::span<const uint8_t> envelope) {
    if (HandlerPtr current = Handler()) current->SendEnvelope(envelope);
}

void AbstractSocketClient::Close() {
    if (HandlerPtr current = Handler()) current->Close();
}

void AbstractSocketClient::Dispose() {
    HandlerPtr current;
    {
        engine::MutexLock lock(mutex_);
        // Moving the pointer out lets only one caller dispose of it and releases mutex_ before
        // Close waits for threads, whose subscribers may call Handler.
        current = std::move(handler);
    }
    if (!current) return;
    current->Close();
    current->Dispose();
    // Last, so a close event raised while Dispose waits for the receive thread still gets through.
    Unsubscribe(current);
}

void AbstractSocketClient::Unsubscribe(const HandlerPtr& current) {
    current->ReceiveMessageEvent.Remove(
        ReceiveMessageDelegate::Bind(this, &AbstractSocketClient::handler_ReceiveMessageEvent));
    current->CloseConnectionEvent.Remove(
        SocketConnectionDelegate::Bind(this, &AbstractSocketClient::handler_CloseConnectionEvent));
    current->InReceivingEvent.Remove(
        SocketConnectionDelegate::Bind(this, &AbstractSocketClient::handler_InReceivingEvent));
}

bool AbstractSocketClient::KeepAlive() const {
    HandlerPtr current = Handler();
    return current ? current->KeepAlive() : false;
}

void AbstractSocketClient::SetKeepAlive(bool enabled) {
    if (HandlerPtr current = Handler()) current->SetKeepAlive(enabled);
}

void AbstractSocketClient::OnConnection(const HandlerPtr& current) { ConnectionEvent.Raise(current); }

void AbstractSocketClient::OnReceiveMessage(const HandlerPtr& current, const MessagePtr& message) {
    ReceiveMessageEvent.Raise(current, message);
}

void AbstractSocketClient::handler_ReceiveMessageEvent(const HandlerPtr& current, const MessagePtr& message) {
    OnReceiveMessage(current, message);
}

void AbstractSocketClient::handler_CloseConnectionEvent(const HandlerPtr& current) {
    // Cleared before the event, so subscribers already see Connected() as false.
    connected = false;
    // Last statement: a subscriber may dispose of this client.
    CloseConnectionEvent.Raise(current);
}

void AbstractSocketClient::handler_InReceivingEvent(const HandlerPtr&) {}
