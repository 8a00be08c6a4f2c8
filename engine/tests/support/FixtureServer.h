#pragma once

// Loop-back helpers for the tests of every library that run a fixture server or need a port that
// refuses connections.

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace testsupport {

// A port on 127.0.0.1 where connecting is refused. Its socket stays bound and never listens for
// the life of the test process, so no other program can take the port meanwhile.
inline uint16_t ClosedPort() {
    static const uint16_t port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot bind a closed port");
        return ntohs(address.sin_port);
    }();
    return port;
}

inline std::string LoopbackUrl(int port, std::string_view path = "/") {
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

// Runs a fixture server on 127.0.0.1 on a free port, on its own thread; returns the port once it
// serves. One request per connection, so a test's requests never queue behind a held one.
inline int StartServer(httplib::Server& server, std::thread& thread) {
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("fixture server cannot bind");
    thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() before the server runs would leave listen_after_bind waiting for ever.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!server.is_running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
    if (!server.is_running()) throw std::runtime_error("fixture server did not start");
    return port;
}

// Stops a server that StartServer started and waits for its thread.
inline void StopServer(httplib::Server& server, std::thread& thread) {
    if (!thread.joinable()) return;
    server.stop();
    thread.join();
}

}  // namespace testsupport
