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
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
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

// Answers 503 without reading the request, saying why and when to come back, drops what has
// arrived of it, and closes.
void RefuseConnection(socket_t sock, const std::string& why) {
    const std::string body = why + ": come back in a second\n";
    const std::string answer = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: " +
                               std::to_string(body.size()) + "\r\nConnection: close\r\nRetry-After: 1\r\n\r\n" + body;
    (void)send(sock, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(sock, SHUT_WR);
    char scratch[4096];
    while (recv(sock, scratch, sizeof(scratch), MSG_DONTWAIT) > 0) {
    }
    close(sock);
}

}  // namespace

// Where admitted connections wait for their heads and their answers are sent: one thread polls
// every waiting socket, reads what arrives and sends what it can, so a client that drips its
// request or takes its answer slowly holds a file descriptor and a buffer, not a thread. A
// connection whose head is whole goes to a thread of its own, which gives its answer back; threads
// start when connections need them, not all at once, and stay for the next ones.
class HttpServer::ConnectionQueue : public httplib::TaskQueue {
public:
    explicit ConnectionQueue(HttpServer& server) : server_(server) {
        if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("the HTTP server cannot make its pipe");
        try {
            room_ = server_.startThread_([this] { WatchRoom(); });
        } catch (...) {
            close(wake_[0]);
            close(wake_[1]);
            throw;
        }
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
        Waiting connection;
        connection.sock = sock;
        connection.connected = connection.lastByte = Clock::now();
        Arrive(std::move(connection));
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
        // Answers given back after the room stopped.
        std::vector<Waiting> left;
        {
            engine::MutexLock lock(mutex_);
            left.swap(arriving_);
        }
        for (Waiting& connection : left) Drop(connection);
    }

private:
    enum class Phase { Head, Answer, Drain };
    struct Waiting {
        socket_t sock = INVALID_SOCKET;
        Clock::time_point connected;
        Clock::time_point lastByte;  // received or sent
        std::string received;        // the head so far
        Phase phase = Phase::Head;
        Answer answer;
        size_t sent = 0;               // of answer.bytes
        Clock::time_point answered{};  // when the answer came back
    };

    void Arrive(Waiting connection) {
        {
            engine::MutexLock lock(mutex_);
            arriving_.push_back(std::move(connection));
        }
        Wake();
    }

    void Wake() {
        const char byte = 0;
        (void)!::write(wake_[1], &byte, 1);
    }

    Clock::time_point Deadline(const Waiting& waiting) const {
        const Limits& limits = server_.limits_;
        const Clock::time_point idle = waiting.lastByte + limits.idleTimeout;
        switch (waiting.phase) {
            case Phase::Head:
                return std::min(waiting.connected + std::min(limits.headTimeout, limits.readTimeout), idle);
            case Phase::Answer: return std::min(waiting.answered + limits.sendTimeout, idle);
            case Phase::Drain: break;
        }
        return std::min(waiting.connected + limits.readTimeout, idle);
    }

    // The room's thread: reads what the waiting connections send until a head is whole, sends
    // the answers given back, and closes the connections past their deadline or closed by their
    // client.
    void WatchRoom() {
        std::vector<Waiting> waiting;
        std::vector<pollfd> entries;
        for (;;) {
            Clock::time_point next = Clock::time_point::max();
            entries.assign(1, pollfd{wake_[0], POLLIN, 0});
            for (const Waiting& connection : waiting) {
                entries.push_back(
                    {connection.sock, static_cast<short>(connection.phase == Phase::Answer ? POLLOUT : POLLIN), 0});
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
                // Past its deadline, a connection goes however its bytes still trickle.
                bool stays = now < Deadline(connection);
                if (!stays)
                    Drop(connection, connection.phase == Phase::Answer);
                else if (entries[i + 1].revents != 0)
                    stays = Progress(connection, now);
                if (stays) waiting[kept++] = std::move(connection);
            }
            waiting.resize(kept);
            for (Waiting& connection : arrived) {
                // An answer may go at once, before the next poll.
                if (connection.phase == Phase::Answer && !Send(connection, now)) continue;
                waiting.push_back(std::move(connection));
            }
        }
    }

    // False once the connection has left the room.
    bool Progress(Waiting& connection, Clock::time_point now) {
        switch (connection.phase) {
            case Phase::Head: return Receive(connection, now);
            case Phase::Answer: return Send(connection, now);
            case Phase::Drain: break;
        }
        return DrainSome(connection, now);
    }

    // Reads what has arrived of a head.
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

    // Sends what the client takes of its answer; once it is all sent, the rest of a request cut at
    // the size limit is read and dropped until the client closes or the request's time is up:
    // closing with its bytes unread would reset the connection, and the client, still sending,
    // would lose the answer.
    bool Send(Waiting& connection, Clock::time_point now) {
        const std::string& bytes = connection.answer.bytes;
        while (connection.sent < bytes.size()) {
            const ssize_t n = send(connection.sock, bytes.data() + connection.sent, bytes.size() - connection.sent,
                                   MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            if (n <= 0) {
                Drop(connection);
                return false;
            }
            connection.sent += static_cast<size_t>(n);
            connection.lastByte = now;
        }
        if (!connection.answer.cut) {
            Drop(connection);
            return false;
        }
        connection.answer = {};
        connection.phase = Phase::Drain;
        ::shutdown(connection.sock, SHUT_WR);
        return DrainSome(connection, now);
    }

    bool DrainSome(Waiting& connection, Clock::time_point now) {
        char scratch[16384];
        for (;;) {
            const ssize_t n = recv(connection.sock, scratch, sizeof(scratch), MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            if (n <= 0) break;
            connection.lastByte = now;
        }
        Drop(connection);
        return false;
    }

    // Counted out before the close, so that a client that sees its connection end finds its room
    // free. An answer abandoned at its deadline is reset rather than left for the system to go on
    // sending to a client that does not take it.
    void Drop(Waiting& connection, bool abandoned = false) {
        server_.Unregister(connection.sock);
        if (abandoned) {
            const linger reset{1, 0};
            setsockopt(connection.sock, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        } else {
            ::shutdown(connection.sock, SHUT_RDWR);
        }
        close(connection.sock);
    }

    // A whole head goes to a thread, or is answered 503 when every thread is busy or none can be
    // started.
    void Hand(Waiting connection) {
        if (!server_.StartServing()) {
            server_.Unregister(connection.sock);
            RefuseConnection(connection.sock, "every serving thread is busy (" +
                                                  std::to_string(server_.limits_.maxServing) + " of them)");
            return;
        }
        const socket_t sock = connection.sock;
        bool started = true;
        {
            engine::MutexLock lock(mutex_);
            // Served connections are capped, and so, through them, are the threads.
            if (idle_ <= jobs_.size()) started = StartThreadLocked();
            if (started)
                jobs_.push_back([this, connection = std::move(connection)]() mutable {
                    Answer answer =
                        server_.Serve(connection.sock, connection.connected, std::move(connection.received));
                    connection.phase = Phase::Answer;
                    connection.answer = std::move(answer);
                    connection.answered = Clock::now();
                    connection.lastByte = connection.answered;
                    Arrive(std::move(connection));
                });
        }
        if (!started) {
            server_.FinishServing();
            server_.Unregister(sock);
            RefuseConnection(sock, "the server cannot start a thread to serve the request");
            return;
        }
        wake_cv_.notify_one();
    }

    // False when the thread cannot be started (out of threads or of memory for one): that
    // connection is refused, and the server goes on with the threads it has.
    bool StartThreadLocked() REQUIRES(mutex_) {
        try {
            threads_.push_back(server_.startThread_([this] { Work(); }));
            return true;
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
        return false;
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
    std::vector<Waiting> arriving_ GUARDED_BY(mutex_);  // connections and answers for the room
    std::deque<std::function<void()>> jobs_ GUARDED_BY(mutex_);
    size_t idle_ GUARDED_BY(mutex_) = 0;
    bool stopping_ GUARDED_BY(mutex_) = false;
    std::vector<std::thread> threads_ GUARDED_BY(mutex_);  // joined once the room has stopped
};

// A connection's socket, after what the room read of it, whose reads end at the request's
// deadline or after an idle stall; what is written of the answer is kept for the room to send.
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
    bool is_writable() const override { return true; }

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
        // "100 Continue" goes at once: the client waits for it before it sends the body.
        static constexpr std::string_view kInterim = "HTTP/1.1 100 ";
        if (answer_.empty() && std::string_view(ptr, size).starts_with(kInterim)) return SendNow(ptr, size);
        answer_.append(ptr, size);
        return static_cast<ssize_t>(size);
    }

    Answer TakeAnswer() { return {std::move(answer_), count_ >= limits_.maxRequestBytes}; }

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

    ssize_t SendNow(const char* ptr, size_t size) {
        size_t sent = 0;
        while (sent < size) {
            if (!Wait(POLLOUT, std::min(requestDeadline_, Clock::now() + limits_.idleTimeout))) return -1;
            const ssize_t n = send(sock_, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            if (n <= 0) return -1;
            sent += static_cast<size_t>(n);
        }
        return static_cast<ssize_t>(size);
    }

    const socket_t sock_;
    const Limits& limits_;
    const Clock::time_point requestDeadline_;
    std::string received_;  // what the room read
    size_t unread_ = 0;     // of received_
    size_t count_ = 0;      // bytes of the request received
    std::string answer_;
};

HttpServer::HttpServer(Limits limits, ThreadStarter startThread)
    : limits_(limits), startThread_(startThread ? std::move(startThread) : [](std::function<void()> body) {
          return std::thread(std::move(body));
      }) {
    if (limits_.maxConnections == 0 || limits_.maxServing == 0)
        throw std::invalid_argument("the HTTP server needs room for a connection");
    new_task_queue = [this] {
        queue_ = prepared_ ? prepared_.release() : new ConnectionQueue(*this);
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

HttpServer::~HttpServer() {
    if (prepared_) prepared_->shutdown();
}

void HttpServer::PrepareServing() {
    if (!prepared_) prepared_ = std::make_unique<ConnectionQueue>(*this);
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

void HttpServer::FinishServing() {
    engine::MutexLock lock(mutex_);
    --serving_;
}

void HttpServer::Unregister(socket_t sock) {
    engine::MutexLock lock(mutex_);
    open_.erase(sock);
    --admitted_;
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    if (refuseConnection) {
        RefuseConnection(sock, "the server has as many connections open as it takes (" +
                                   std::to_string(limits_.maxConnections) + ")");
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

HttpServer::Answer HttpServer::Serve(socket_t sock, Clock::time_point connected, std::string received) {
    // One request per connection: a kept-alive idle connection would hold its thread.
    DeadlineStream stream(sock, limits_, connected, std::move(received));
    bool closed = false;
    Answer answer;
    try {
        process_request(stream, true, closed, nullptr);
        answer = stream.TakeAnswer();
    } catch (const std::bad_alloc&) {
        // Out of memory for the request or its answer: the connection closes unanswered.
    }
    // Free before the answer's first byte leaves: a client that sends its next request on seeing
    // it finds this thread free.
    FinishServing();
    return answer;
}

}  // namespace devserver
