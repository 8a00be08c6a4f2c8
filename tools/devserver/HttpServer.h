#pragma once

#include "engine/runtime/ThreadAnnotations.h"

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_set>

namespace devserver {

// The HTTP library's server with the limits a server open to any local client needs: each
// connection carries one request. Until its head (request line and headers) is whole, a
// connection waits in a room that one thread watches for all of them, so a slow client holds no
// thread; one whose head is not whole within `headTimeout` of connecting is closed. A connection
// with a whole head is served on a thread of its own, at most `maxServing` at once. The request
// must arrive whole within `readTimeout` of connecting and may stall for at most `idleTimeout`
// (before its first byte and between bytes). The thread hands the answer back to the room, which
// sends it, so a client slow to read holds no thread either; the answer must be taken within
// `sendTimeout` and may stall for at most `idleTimeout`. A thread counts as free again before the
// first byte of its answer leaves, so a client that sends its next request on seeing an answer
// finds the thread it had free. At most `maxConnections` are open at once, waiting, served or
// being answered; the ones beyond, a whole head that finds every thread busy and one for which no
// thread can be started are answered 503 at once, saying why and when to come back, and closed, so
// no connection waits behind others. A request reads at most `maxRequestBytes` (line, headers and
// body).
class HttpServer : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds readTimeout{10000};
        std::chrono::milliseconds idleTimeout{5000};
        std::chrono::milliseconds headTimeout{3000};
        std::chrono::milliseconds sendTimeout{30000};
        size_t maxConnections = 512;
        size_t maxServing = 64;
        size_t maxRequestBytes = (size_t{1} << 20) + 65536;
    };

    // Starts a serving thread running `body`; throws as std::thread does when it cannot.
    using ThreadStarter = std::function<std::thread(std::function<void()> body)>;

    // `startThread` starts the serving threads and the room's; none: std::thread.
    explicit HttpServer(Limits limits, ThreadStarter startThread = nullptr);
    ~HttpServer() override;

    // Starts the room and its thread before the server listens, so that a thread that cannot start
    // throws here, on the caller's thread, rather than ending the process from the listening one.
    void PrepareServing();

    // Lets the bound socket queue a burst of connections (call after binding): the library listens
    // with a backlog of 5, and a connection beyond a full backlog waits a second for its handshake.
    void WidenBacklog();
    // Closes every connection being served and refuses new ones, so that stopping waits for none.
    void CloseConnections();

private:
    class ConnectionQueue;
    class DeadlineStream;
    using Clock = std::chrono::steady_clock;
    // What serving a request leaves for the room to send.
    struct Answer {
        std::string bytes;
        bool cut = false;  // the request was cut at the size limit: its rest is read and dropped
    };

    // On the accepting thread: refuses the connection or brings it to the waiting room.
    bool process_and_close_socket(socket_t sock) override;
    // Serves the request whose head (and what followed it) `received` holds, and frees its thread.
    Answer Serve(socket_t sock, Clock::time_point connected, std::string received);
    // Counts a connection in when there is room for it (on the accepting thread).
    bool Admit();
    // False once the server closes its connections.
    bool Register(socket_t sock);
    // Takes one of the serving threads; false when all are busy.
    bool StartServing();
    // Counts a serving thread free.
    void FinishServing();
    // Counts an admitted connection out.
    void Unregister(socket_t sock);

    const Limits limits_;
    const ThreadStarter startThread_;
    engine::Mutex mutex_;
    size_t admitted_ GUARDED_BY(mutex_) = 0;
    size_t serving_ GUARDED_BY(mutex_) = 0;
    std::unordered_set<socket_t> open_ GUARDED_BY(mutex_);
    bool closing_ GUARDED_BY(mutex_) = false;
    ConnectionQueue* queue_ = nullptr;           // the serving loop's; set and read on the accepting thread
    std::unique_ptr<ConnectionQueue> prepared_;  // until the serving loop takes it
};

}  // namespace devserver
