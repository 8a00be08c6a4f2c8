#include "tools/devserver/HttpServer.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace devserver {

namespace {

// Set on the accepting thread while it runs a connection there is no room for.
thread_local bool refuseConnection = false;

void IpAndPort(int (*name)(int, sockaddr*, socklen_t*), socket_t sock, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (name(sock, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof(host), service, sizeof(service),
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host;
    port = std::stoi(service);
}

// Answers 503 without reading the request, drops what has arrived of it, and closes.
void RefuseConnection(socket_t sock) {
    static constexpr char kBusy[] =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\nRetry-After: 1\r\n\r\n";
    (void)send(sock, kBusy, sizeof(kBusy) - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(sock, SHUT_WR);
    char scratch[4096];
    while (recv(sock, scratch, sizeof(scratch), MSG_DONTWAIT) > 0) {
    }
    close(sock);
}

}  // namespace

// Where admitted connections wait for their heads: one thread polls every waiting socket and
// reads what arrives, so a client that drips its request holds a file descriptor and a buffer,
// not a thread. A connection whose head is whole goes to a thread of its own; threads start when
// connections need them, not all at once, and stay for the next ones.
class HttpServer::ConnectionQueue : public httplib::TaskQueue {
public:
    explicit ConnectionQueue(HttpServer& server) : server_(server) {
        if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("the HTTP server cannot make its pipe");
        room_ = std::thread([this] { WatchRoom(); });
    }
    ~ConnectionQueue() override {
        close(wake_[0]);
        close(wake_[1]);
    }

    // On the accepting thread: the connection is refused or brought to the room at once.
    void enqueue(std::function<void()> fn) override {
        refuseConnection = !server_.Admit();
        fn();
        refuseConnection = false;
    }

    // Takes a registered connection into the room.
    void Wait(socket_t sock) {
        {
            engine::MutexLock lock(mutex_);
            arriving_.push_back({sock, Clock::now(), Clock::now(), {}});
        }
        Wake();
    }

    void shutdown() override {
        {
            engine::MutexLock lock(mutex_);
            stopping_ = true;
        }
        Wake();
        wake_cv_.notify_all();
        // The room hands heads on until it stops; the accepting loop has ended, so after it no
        // thread is added any more.
        room_.join();
        std::vector<std::thread> threads;
        {
            engine::MutexLock lock(mutex_);
            threads.swap(threads_);
        }
        for (std::thread& thread : threads) thread.join();
    }

private:
    struct Waiting {
        socket_t sock;
        Clock::time_point connected;
        Clock::time_point lastByte;
        std::string received;
    };

    void Wake() {
        const char byte = 0;
        (void)!::write(wake_[1], &byte, 1);
    }

    Clock::time_point Deadline(const Waiting& waiting) const {
        const Limits& limits = server_.limits_;
        return std::min({waiting.connected + std::min(limits.headTimeout, limits.readTimeout),
                         waiting.lastByte + limits.idleTimeout});
    }

    // The room's thread: reads what the waiting connections send until a head is whole, and
    // closes the ones past their deadline or closed by their client.
    void WatchRoom() {
        std::vector<Waiting> waiting;
        std::vector<pollfd> entries;
        for (;;) {
            Clock::time_point next = Clock::time_point::max();
            entries.assign(1, pollfd{wake_[0], POLLIN, 0});
            for (const Waiting& connection : waiting) {
                entries.push_back({connection.sock, POLLIN, 0});
                next = std::min(next, Deadline(connection));
            }
            int timeout = -1;
            if (next != Clock::time_point::max())
                timeout = static_cast<int>(std::clamp<int64_t>(
                    std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count(), 0, 60000));
            if (poll(entries.data(), entries.size(), timeout) < 0 && errno != EINTR) continue;
            if (entries[0].revents != 0) {
                char scratch[256];
                while (::read(wake_[0], scratch, sizeof(scratch)) > 0) {
                }
            }
            std::vector<Waiting> arrived;
            bool stopping = false;
            {
                engine::MutexLock lock(mutex_);
                arrived.swap(arriving_);
                stopping = stopping_;
            }
            if (stopping) {
                for (Waiting& connection : waiting) Drop(connection);
                for (Waiting& connection : arrived) Drop(connection);
                return;
            }
            const Clock::time_point now = Clock::now();
            size_t kept = 0;
            for (size_t i = 0; i < waiting.size(); ++i) {
                Waiting& connection = waiting[i];
                // Past its deadline, a connection goes however its bytes still trickle in.
                bool stays = now < Deadline(connection);
                if (!stays)
                    Drop(connection);
                else if (entries[i + 1].revents != 0)
                    stays = Receive(connection, now);
                if (stays) waiting[kept++] = std::move(connection);
            }
            waiting.resize(kept);
            for (Waiting& connection : arrived) waiting.push_back(std::move(connection));
        }
    }

    // Reads what has arrived; false once the connection has left the room (served, or closed).
    bool Receive(Waiting& connection, Clock::time_point now) {
        const size_t most = server_.limits_.maxRequestBytes;
        char buffer[16384];
        const ssize_t n =
            recv(connection.sock, buffer, std::min(sizeof(buffer), most - connection.received.size()), MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
        if (n <= 0) {
            Drop(connection);
            return false;
        }
        const size_t searchFrom = connection.received.size() < 3 ? 0 : connection.received.size() - 3;
        connection.received.append(buffer, static_cast<size_t>(n));
        connection.lastByte = now;
        // A head beyond the size limit goes on too: serving answers it as any request cut there.
        if (connection.received.find("\r\n\r\n", searchFrom) == std::string::npos && connection.received.size() < most)
            return true;
        Hand(std::move(connection));
        return false;
    }

    void Drop(Waiting& connection) {
        server_.Unregister(connection.sock);
        ::shutdown(connection.sock, SHUT_RDWR);
        close(connection.sock);
    }

    // A whole head goes to a thread, or is answered 503 when every thread is busy.
    void Hand(Waiting connection) {
        if (!server_.StartServing()) {
            server_.Unregister(connection.sock);
            RefuseConnection(connection.sock);
            return;
        }
        engine::MutexLock lock(mutex_);
        jobs_.push_back([this, connection = std::move(connection)]() mutable {
            server_.Serve(connection.sock, connection.connected, std::move(connection.received));
        });
        // Served connections are capped, and so, through them, are the threads.
        if (idle_ < jobs_.size())
            threads_.emplace_back([this] { Work(); });
        else
            wake_cv_.notify_one();
    }

    void Work() {
        engine::MutexLock lock(mutex_);
        for (;;) {
            ++idle_;
            lock.Wait(wake_cv_, [this]() REQUIRES(mutex_) { return !jobs_.empty() || stopping_; });
            --idle_;
            if (jobs_.empty()) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    HttpServer& server_;
    int wake_[2] = {-1, -1};  // a byte in the pipe wakes the room
    std::thread room_;
    engine::Mutex mutex_;
    std::condition_variable wake_cv_;
    std::vector<Waiting> arriving_ GUARDED_BY(mutex_);
    std::deque<std::function<void()>> jobs_ GUARDED_BY(mutex_);
    size_t idle_ GUARDED_BY(mutex_) = 0;
    bool stopping_ GUARDED_BY(mutex_) = false;
    std::vector<std::thread> threads_ GUARDED_BY(mutex_);  // joined once the room has stopped
};

// A connection's socket, after what the room read of it, whose reads end at the request's
// deadline or after an idle stall, and whose writes end after an idle stall.
class HttpServer::DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, const Limits& limits, Clock::time_point connected, std::string received)
        : sock_(sock),
          limits_(limits),
          requestDeadline_(connected + limits.readTimeout),
          received_(std::move(received)),
          count_(received_.size()) {}

    bool is_readable() const override {
        return unread_ < received_.size() ||
               Wait(POLLIN, std::min(requestDeadline_, Clock::now() + limits_.idleTimeout));
    }
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + limits_.idleTimeout); }

    ssize_t read(char* ptr, size_t size) override {
        // The library reads a head a byte at a time: the room's bytes spare it a call for each.
        if (unread_ < received_.size()) {
            size = std::min(size, received_.size() - unread_);
            received_.copy(ptr, size, unread_);
            unread_ += size;
            return static_cast<ssize_t>(size);
        }
        if (count_ >= limits_.maxRequestBytes || !is_readable()) return -1;
        size = std::min(size, limits_.maxRequestBytes - count_);
        ssize_t n;
        do n = recv(sock_, ptr, size, 0);
        while (n < 0 && errno == EINTR);
        if (n > 0) count_ += static_cast<size_t>(n);
        return n;
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t n;
        do n = send(sock_, ptr, size, MSG_NOSIGNAL);
        while (n < 0 && errno == EINTR);
        return n;
    }

    // Reads and drops the rest of a request cut at the size limit, until the client closes or the
    // request's time is up: closing with its bytes unread would reset the connection, and the
    // client, still sending, would lose the answer.
    void DrainCutRequest() {
        if (count_ < limits_.maxRequestBytes) return;
        shutdown(sock_, SHUT_WR);
        char scratch[16384];
        while (is_readable() && recv(sock_, scratch, sizeof(scratch), 0) > 0) {
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { IpAndPort(getpeername, sock_, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { IpAndPort(getsockname, sock_, ip, port); }
    socket_t socket() const override { return sock_; }

private:
    bool Wait(short events, Clock::time_point deadline) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd entry{sock_, events, 0};
            const int rc = poll(&entry, 1, static_cast<int>(std::min<decltype(left)>(left, 60000)));
            if (rc > 0) return true;
            if (rc < 0 && errno != EINTR) return false;
        }
    }

    const socket_t sock_;
    const Limits& limits_;
    const Clock::time_point requestDeadline_;
    std::string received_;  // what the room read
    size_t unread_ = 0;     // of received_
    size_t count_ = 0;      // bytes of the request received
};

HttpServer::HttpServer(Limits limits) : limits_(limits) {
    if (limits_.maxConnections == 0 || limits_.maxServing == 0)
        throw std::invalid_argument("the HTTP server needs room for a connection");
    new_task_queue = [this] {
        queue_ = new ConnectionQueue(*this);
        return queue_;
    };
    // The library's default shares the port (SO_REUSEPORT): a second server on a port in use would
    // listen beside the first and take some of its connections. Reusing the address alone lets a
    // restart bind past the old connections' waits, and a port that a server holds stays its own.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
}

bool HttpServer::Admit() {
    engine::MutexLock lock(mutex_);
    if (admitted_ >= limits_.maxConnections) return false;
    ++admitted_;
    return true;
}

bool HttpServer::StartServing() {
    engine::MutexLock lock(mutex_);
    if (serving_ >= limits_.maxServing) return false;
    ++serving_;
    return true;
}

void HttpServer::WidenBacklog() {
    if (svr_sock_ != INVALID_SOCKET) ::listen(svr_sock_, SOMAXCONN);
}

void HttpServer::CloseConnections() {
    engine::MutexLock lock(mutex_);
    closing_ = true;
    for (socket_t sock : open_) shutdown(sock, SHUT_RDWR);
}

bool HttpServer::Register(socket_t sock) {
    engine::MutexLock lock(mutex_);
    if (closing_) return false;
    open_.insert(sock);
    return true;
}

void HttpServer::Unregister(socket_t sock, bool served) {
    engine::MutexLock lock(mutex_);
    open_.erase(sock);
    --admitted_;
    if (served) --serving_;
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    if (refuseConnection) {
        RefuseConnection(sock);
        return false;
    }
    if (!Register(sock)) {
        Unregister(sock);
        close(sock);
        return false;
    }
    queue_->Wait(sock);
    return true;
}

void HttpServer::Serve(socket_t sock, Clock::time_point connected, std::string received) {
    {
        // One request per connection: a kept-alive idle connection would hold its thread.
        DeadlineStream stream(sock, limits_, connected, std::move(received));
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        stream.DrainCutRequest();
    }
    // Counted out before the close, so that a client that sees this connection end finds its
    // room free.
    Unregister(sock, true);
    shutdown(sock, SHUT_RDWR);
    close(sock);
}

}  // namespace devserver
