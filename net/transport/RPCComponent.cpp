/*
 * Carries framed JSON calls over one non-blocking TCP socket. Connect starts a detached thread
 * that opens the socket and posts the outcome to a locked queue; Update drains that queue first,
 * then handles the connect timeout, the keep-alive and reading, or a retry. The queue and the
 * attempt's cancel flag are what the two threads share, so the remaining state needs no lock as
 * long as it is used on the main thread. Failures while sending or receiving end in Close, after
 * which Update may connect again.
 */
#include "net/transport/RPCComponent.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

namespace MVRPC {

struct RPCComponent::Attempt {
    // Written by the main thread while the connect thread polls it, hence atomic. It is never set
    // back to false: a new connect makes a new Attempt.
    std::atomic<bool> cancelled{false};
};

namespace {

constexpr uint8_t kTypeKeepAlive = 0;
constexpr uint8_t kTypeCall = 1;

void CloseSocket(int fd) {
    // Accepting -1 lets callers pass a failed or already closed descriptor without a test of their
    // own.
    if (fd >= 0) ::close(fd);
}

// A blocking-style connect that gives up when the attempt is cancelled; the socket or -1.
int ConnectSocket(const std::string& host, int32_t port, const std::atomic<bool>& cancelled) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The name lookup blocks and does not look at cancelled, which is one reason the connect has
    // its own thread. Only IPv4 is asked for, and only the first address found is tried.
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return -1;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        freeaddrinfo(found);
        return -1;
    }
    // Closing drops unsent data and resets the connection at once.
    linger off{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &off, sizeof off);
    const int one = 1;
    // Small packets such as the 4-byte keep-alive go out at once instead of waiting to be merged
    // with later data.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // The socket stays non-blocking after the connect, so Send and Receive must treat EAGAIN as
    // "not now" and not as an error.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    int result = ::connect(fd, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    if (result != 0 && errno != EINPROGRESS) {
        CloseSocket(fd);
        return -1;
    }
    while (result != 0) {
        if (cancelled) {
            CloseSocket(fd);
            return -1;
        }
        pollfd wait{fd, POLLOUT, 0};
        // The 50 ms limit bounds how long a cancelled attempt goes unnoticed in this loop. A
        // timeout or an interrupted wait simply goes round again.
        const int ready = ::poll(&wait, 1, 50);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        int error = 0;
        socklen_t length = sizeof error;
        // Writable only means that the connect has finished; SO_ERROR tells whether it succeeded.
        getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) break;
        result = 0;
    }
    if (result != 0) {
        CloseSocket(fd);
        return -1;
    }
    return fd;
}

}  // namespace

// Members not listed here start from their defaults: the copy has no socket, an inbox of its own
// and no event subscribers.
RPCComponent::RPCComponent(const RPCComponent& other)
    : Behaviour(other),
      IP(other.IP),
      Port(other.Port),
      KeepAliveTime(other.KeepAliveTime),
      AutoReconnect(other.AutoReconnect),
      ReconnectRetryTimes(other.ReconnectRetryTimes),
      ReconnectDelay(other.ReconnectDelay),
      ConnectTimeout(other.ConnectTimeout) {}

RPCComponent::~RPCComponent() {
    // The connect thread is detached and may outlive the component, so it is told to stop, not
    // waited for.
    if (_attempt) _attempt->cancelled = true;
    CloseSocket(_socket);
}

engine::Ref<RPCComponent> RPCComponent::Instance() {
    if (!_instance) {
        // The holder is created on first use and survives scene loads, so the channel does not end
        // with a scene.
        engine::GameObject* holder = engine::GameObject::Create("MVRPC.RPCComponent");
        engine::Object::DontDestroyOnLoad(holder);
        _instance = engine::Ref<RPCComponent>(holder->AddComponent<RPCComponent>());
    }
    return _instance;
}

double RPCComponent::Now() { return engine::Time::unscaledTimeAsDouble(); }

void RPCComponent::Log(const std::string& message) { OnDebugLog.Invoke(message); }

void RPCComponent::Connect(const std::string& ip, int32_t port) {
    IP = ip;
    Port = port;
    Connect();
}

void RPCComponent::Connect() {
    if (IsConnected()) {
        Log("[RPCComponent] Socket already connected.");
        return;
    }
    if (_isConnecting) {
        Log("[RPCComponent] Socket is connecting.");
        return;
    }
    if (IP.empty() || Port <= 0) {
        Log("[RPCComponent] IP:Port wrong.");
        return;
    }
    _isStart = true;
    _isConnecting = true;
    // Sized 65535 + 3 + 1024 = 66562 bytes. An incomplete packet leaves at most 65537 bytes
    // behind, so a full read still fits.
    _recvBuff.assign(kMaxPayload + 3 + kReadChunk, 0);
    _recvLen = 0;
    // The connect timeout and the retry delay are both counted from here, the start of the
    // attempt, not from its failure.
    _lastConnect = Now();
    auto attempt = std::make_shared<Attempt>();
    _attempt = attempt;
    // The thread holds the inbox weakly, so a destroyed component makes post return false instead
    // of leaving actions that nobody runs.
    std::weak_ptr<Inbox> inbox = _callbackQueue;
    const std::string host = IP;
    const int32_t port = Port;
    auto post = [inbox](std::function<void(RPCComponent&)> action) {
        auto queue = inbox.lock();
        if (!queue) return false;
        std::lock_guard lock(queue->mutex);
        queue->actions.push_back(std::move(action));
        return true;
    };
    // Queued before the thread starts, so OnConnecting precedes the attempt's result. It is raised
    // from the queue, not inside this call.
    post([host, port](RPCComponent& self) {
        self.Log("[RPCComponent] Socket created. Connecting => " + host + ":" + std::to_string(port));
        self.OnConnecting.Invoke();
    });
    std::thread([attempt, host, port, post] {
        const int fd = ConnectSocket(host, port, attempt->cancelled);
        const bool posted = post([attempt, fd](RPCComponent& self) {
            // A timed-out or superseded attempt was reported already: its result is dropped.
            if (attempt->cancelled || self._attempt != attempt) {
                CloseSocket(fd);
                return;
            }
            self._attempt.reset();
            // The state is updated before any event is raised, so a handler sees the finished
            // attempt and may call Connect again.
            self._isConnecting = false;
            if (fd < 0) {
                self.ConnectFailed();
                return;
            }
            self._socket = fd;
            self._lastKeepAlive = self._lastConnect = Now();
            self.Log("[RPCComponent] Socket connected.");
            self._retryCount = 0;
            self.OnConnected.Invoke();
        });
        if (!posted) CloseSocket(fd);  // the component is gone
    }).detach();
}

void RPCComponent::ConnectFailed() {
    _isConnecting = false;
    CloseAttempt();
    Log("[RPCComponent] Socket connect fail.");
    OnConnectFailed.Invoke();
}

void RPCComponent::CloseAttempt() {
    // Setting the flag stops the thread's wait; dropping the pointer makes a late result fail the
    // comparison with _attempt.
    if (_attempt) _attempt->cancelled = true;
    _attempt.reset();
}

void RPCComponent::Disconnect(bool reconnect) {
    // With true, Update keeps running its retry logic and reconnects if AutoReconnect allows it;
    // with false it only drains the queue until the next Connect.
    _isStart = reconnect;
    _retryCount = 0;
    Close();
}

void RPCComponent::Close() {
    if (IsConnected()) {
        // Restarts the retry delay, so after a lost connection the first retry waits the full
        // ReconnectDelay.
        _lastConnect = Now();
        ::shutdown(_socket, SHUT_RDWR);
        CloseSocket(_socket);
        // Cleared before OnDisconnect is raised, so handlers already find IsConnected() false.
        _socket = -1;
    }
    _recvLen = 0;
    Log("[RPCComponent] Socket closed.");
    OnDisconnect.Invoke();
}

std::optional<std::vector<uint8_t>> RPCComponent::BuildCallPacket(const std::string& fn,
                                                                  const engine::ObjectArray& args) {
    Json body = Json::New();
    body.Set("func", Json(fn));
    body.Set("args", Json(args));
    const std::string payload = body.ToString();
    if (payload.size() > kMaxPayload) return std::nullopt;
    std::vector<uint8_t> packet(3 + payload.size());
    // The low length byte goes first and the header is not counted: a 300-byte payload (0x012C)
    // starts 2C 01 01 and makes a 303-byte packet.
    packet[0] = static_cast<uint8_t>(payload.size() & 0xFF);
    packet[1] = static_cast<uint8_t>((payload.size() >> 8) & 0xFF);
    packet[2] = kTypeCall;
    std::memcpy(packet.data() + 3, payload.data(), payload.size());
    return packet;
}

bool RPCComponent::Call(const std::string& fn, const engine::ObjectArray& args) {
    if (!IsConnected()) return false;
    const std::optional<std::vector<uint8_t>> packet = BuildCallPacket(fn, args);
    if (!packet) return false;
    return Send(*packet) == static_cast<int64_t>(packet->size());
}

int64_t RPCComponent::Send(const std::vector<uint8_t>& bytes) {
    if (!IsConnected()) return 0;
    size_t sent = 0;
    while (sent < bytes.size()) {
        // A send may take only part of the data, so the loop goes on from sent. MSG_NOSIGNAL turns
        // a broken connection into an error instead of a SIGPIPE that could end the process.
        const ssize_t n = ::send(_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            pollfd wait{_socket, POLLOUT, 0};
            // Waits up to 5 seconds for room, and holds up the calling thread meanwhile.
            if (::poll(&wait, 1, 5000) > 0) continue;
        }
        Log("[RPCComponent] Send error.");
        // A packet cut short would leave the receiver out of step with the frame lengths, so the
        // connection is dropped, not reused.
        Close();
        return static_cast<int64_t>(sent);
    }
    // A completed send postpones the next keep-alive, so a channel that sends often enough needs
    // none.
    _lastKeepAlive = Now();
    return static_cast<int64_t>(sent);
}

void RPCComponent::SendKeepAlive() {
    // Length 1, the keep-alive type, then one zero payload byte.
    static const std::vector<uint8_t> keepAlive{0x01, 0x00, kTypeKeepAlive, 0x00};
    Send(keepAlive);
}

void RPCComponent::DrainQueue() {
    while (true) {
        std::function<void(RPCComponent&)> action;
        {
            std::lock_guard lock(_callbackQueue->mutex);
            if (_callbackQueue->actions.empty()) return;
            action = std::move(_callbackQueue->actions.front());
            _callbackQueue->actions.pop_front();
        }
        // Runs after the lock is released: an action may raise an event whose handler calls
        // Connect, which locks the same mutex to post.
        action(*this);
    }
}

void RPCComponent::Update() {
    DrainQueue();
    if (!_isStart) return;
    if (_isConnecting) {
        if (Now() - _lastConnect < ConnectTimeout) return;
        Log("[RPCComponent] Socket timeout.");
        // Control goes on to the retry test below. With the default 30-second timeout and delay,
        // the next attempt starts in this same Update.
        ConnectFailed();
    }
    if (IsConnected()) {
        if (Now() - _lastKeepAlive >= KeepAliveTime) {
            engine::Log::Warning("RPCComponent", "Socket Keep Alive!");
            SendKeepAlive();
        }
        try {
            Receive();
        } catch (const std::exception&) {
            // Reached when parsing or a remote-call handler throws; Close also discards the
            // buffered bytes, so the same packet is not met again.
            Log("[RPCComponent] Recv error.");
            Close();
        }
        return;
    }
    if (AutoReconnect && _retryCount < ReconnectRetryTimes && Now() - _lastConnect >= ReconnectDelay) {
        ++_retryCount;
        Log("[RPCComponent] Socket retry connecting: " + std::to_string(_retryCount));
        Connect();
    }
}

void RPCComponent::Receive() {
    if (!IsConnected()) return;
    pollfd wait{_socket, POLLIN, 0};
    // A zero timeout keeps the frame from waiting. Each call does one read of at most 1024 bytes,
    // so a large packet takes several updates.
    if (::poll(&wait, 1, 0) <= 0) return;
    const ssize_t n = ::recv(_socket, _recvBuff.data() + _recvLen, kReadChunk, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    // Zero means the peer closed its side; it is handled like an error.
    if (n <= 0) {
        Log("[RPCComponent] Recv error.");
        Close();
        return;
    }
    _recvLen += static_cast<size_t>(n);
    // Every complete packet waiting is handled; an incomplete one stays at the front. The buffer
    // holds the largest packet plus one read, so no length can overflow it.
    size_t offset = 0;
    while (_recvLen - offset >= 3) {
        const size_t length = _recvBuff[offset] | (static_cast<size_t>(_recvBuff[offset + 1]) << 8);
        // With 10 bytes buffered and a length of 20, 23 are needed, so the packet waits for later
        // reads.
        if (_recvLen - offset < length + 3) break;
        const uint8_t type = _recvBuff[offset + 2];
        const char* payload = reinterpret_cast<const char*>(_recvBuff.data() + offset + 3);
        // Advanced before the handler runs, so keep-alives and unknown types are skipped by the
        // same step.
        offset += length + 3;
        if (length > 0 && type == kTypeCall) {
            const Json call = Json::Parse(std::string_view(payload, length));
            OnRemoteCall.Invoke(call["func"].StringValue().value_or(std::string()), call["args"]);
            // Close has set _recvLen to 0, so going on would make _recvLen - offset wrap round to
            // a huge size.
            if (!IsConnected()) return;  // a handler closed the channel
        }
    }
    std::memmove(_recvBuff.data(), _recvBuff.data() + offset, _recvLen - offset);
    _recvLen -= offset;
}

void RPCComponent::OnApplicationPause(bool paused) {
    if (paused) return;
    Log("[RPCComponent] Application resume.");
    if (IsConnected()) SendKeepAlive();
    // Resuming grants a fresh set of retries, even if they were used up before the pause.
    _retryCount = 0;
}

void RPCComponent::OnDestroy() {
    CloseAttempt();
    if (IsConnected()) {
        ::shutdown(_socket, SHUT_RDWR);
        CloseSocket(_socket);
        // Stops the destructor from closing the same descriptor number twice. Unlike Close, this
        // path raises no OnDisconnect.
        _socket = -1;
    }
}

}  // namespace MVRPC

ENGINE_TYPE(MVRPC::RPCComponent, "MVRPC.RPCComponent") {
    using MVRPC::RPCComponent;
    // Registers by name the same seven settings that the copy constructor takes over; connection
    // state is left out.
    type.Base<engine::Behaviour>();
    type.Field("IP", &RPCComponent::IP)
        .Field("Port", &RPCComponent::Port)
        .Field("KeepAliveTime", &RPCComponent::KeepAliveTime)
        .Field("AutoReconnect", &RPCComponent::AutoReconnect)
        .Field("ReconnectRetryTimes", &RPCComponent::ReconnectRetryTimes)
        .Field("ReconnectDelay", &RPCComponent::ReconnectDelay)
        .Field("ConnectTimeout", &RPCComponent::ConnectTimeout);
}
