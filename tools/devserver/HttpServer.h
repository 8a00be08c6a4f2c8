#pragma once

#include "engine/runtime/ThreadAnnotations.h"

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <unordered_set>

namespace devserver {

// The HTTP library's server with the limits a server open to any local client needs: each
// connection carries one request, which must arrive whole within `readTimeout` and may stall for
// at most `idleTimeout` (before its first byte, between bytes and while its answer is sent); at
// most `maxConnections` are served at once, each on a thread of its own, and the ones beyond are
// answered 503 and closed at once, so no connection waits behind others. A request reads at most
// `maxRequestBytes` (line, headers and body).
class HttpServer : public httplib::Server {
public:
    struct Limits {
        std::chrono::milliseconds readTimeout{10000};
        std::chrono::milliseconds idleTimeout{5000};
        size_t maxConnections = 64;
        size_t maxRequestBytes = (size_t{1} << 20) + 65536;
    };

    explicit HttpServer(Limits limits);

    // Lets the bound socket queue a burst of connections (call after binding): the library listens
    // with a backlog of 5, and a connection beyond a full backlog waits a second for its handshake.
    void WidenBacklog();
    // Closes every connection being served and refuses new ones, so that stopping waits for none.
    void CloseConnections();

private:
    class ConnectionQueue;
    class DeadlineStream;

    bool process_and_close_socket(socket_t sock) override;
    // Counts a connection in when there is room for it (on the accepting thread).
    bool Admit();
    // False once the server closes its connections.
    bool Register(socket_t sock);
    // Counts an admitted connection out.
    void Unregister(socket_t sock);

    const Limits limits_;
    engine::Mutex mutex_;
    size_t admitted_ GUARDED_BY(mutex_) = 0;
    std::unordered_set<socket_t> open_ GUARDED_BY(mutex_);
    bool closing_ GUARDED_BY(mutex_) = false;
};

}  // namespace devserver
