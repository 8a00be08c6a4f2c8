#include "tools/devserver/HttpServer.h"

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

using Clock = std::chrono::steady_clock;

// Set on the accepting thread while it runs a connection the queue has no room for.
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
void Refuse(socket_t sock) {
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

// A thread for each connection the server admits, so that a connection never queues behind
// others; a connection beyond the cap is refused on the accepting thread. Threads start when
// connections need them, not all at once, and stay for the next ones.
class HttpServer::ConnectionQueue : public httplib::TaskQueue {
public:
    explicit ConnectionQueue(HttpServer& server) : server_(server) {}

    void enqueue(std::function<void()> fn) override {
        if (!server_.Admit()) {
            refuseConnection = true;
            fn();
            refuseConnection = false;
            return;
        }
        engine::MutexLock lock(mutex_);
        jobs_.push_back(std::move(fn));
        // Admitted connections are capped, and so, through them, are the threads.
        if (idle_ < jobs_.size())
            threads_.emplace_back([this] { Work(); });
        else
            wake_.notify_one();
    }

    void shutdown() override {
        std::vector<std::thread> threads;
        {
            engine::MutexLock lock(mutex_);
            stopping_ = true;
            // The accepting loop has ended: no thread is added any more.
            threads.swap(threads_);
        }
        wake_.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

private:
    void Work() {
        engine::MutexLock lock(mutex_);
        for (;;) {
            ++idle_;
            lock.Wait(wake_, [this]() REQUIRES(mutex_) { return !jobs_.empty() || stopping_; });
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
    engine::Mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_ GUARDED_BY(mutex_);
    size_t idle_ GUARDED_BY(mutex_) = 0;
    bool stopping_ GUARDED_BY(mutex_) = false;
    std::vector<std::thread> threads_ GUARDED_BY(mutex_);  // joined once the accepting loop has ended
};

// A connection's socket whose reads end at the request's deadline or after an idle stall, and
// whose writes end after an idle stall.
class HttpServer::DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, const Limits& limits)
        : sock_(sock), limits_(limits), requestDeadline_(Clock::now() + limits.readTimeout) {}

    bool is_readable() const override {
        return Wait(POLLIN, std::min(requestDeadline_, Clock::now() + limits_.idleTimeout));
    }
    bool is_writable() const override { return Wait(POLLOUT, Clock::now() + limits_.idleTimeout); }

    ssize_t read(char* ptr, size_t size) override {
        if (received_ >= limits_.maxRequestBytes || !is_readable()) return -1;
        size = std::min(size, limits_.maxRequestBytes - received_);
        ssize_t n;
        do n = recv(sock_, ptr, size, 0);
        while (n < 0 && errno == EINTR);
        if (n > 0) received_ += static_cast<size_t>(n);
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
        if (received_ < limits_.maxRequestBytes) return;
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
    size_t received_ = 0;
};

HttpServer::HttpServer(Limits limits) : limits_(limits) {
    if (limits_.maxConnections == 0) throw std::invalid_argument("the HTTP server needs room for a connection");
    new_task_queue = [this] { return new ConnectionQueue(*this); };
}

bool HttpServer::Admit() {
    engine::MutexLock lock(mutex_);
    if (admitted_ >= limits_.maxConnections) return false;
    ++admitted_;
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

void HttpServer::Unregister(socket_t sock) {
    engine::MutexLock lock(mutex_);
    open_.erase(sock);
    --admitted_;
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    if (refuseConnection) {
        Refuse(sock);
        return false;
    }
    bool served = false;
    if (Register(sock)) {
        // One request per connection: a kept-alive idle connection would hold its thread.
        DeadlineStream stream(sock, limits_);
        bool closed = false;
        served = process_request(stream, true, closed, nullptr);
        stream.DrainCutRequest();
    }
    // Counted out before the close, so that a client that sees this connection end finds its
    // room free.
    Unregister(sock);
    shutdown(sock, SHUT_RDWR);
    close(sock);
    return served;
}

}  // namespace devserver
