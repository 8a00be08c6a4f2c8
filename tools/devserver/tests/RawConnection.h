#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace devserver::testing {

// A TCP connection to 127.0.0.1 that sends exactly the bytes given, for requests an HTTP client
// would not send (a NUL in a header, a request that never ends).
class RawConnection {
public:
    explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) Close();
    }
    ~RawConnection() { Close(); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return fd_ >= 0; }

    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(sent));
        }
        return true;
    }

    // Everything the server sends until it closes the connection; none when it has not closed it
    // within `bound`.
    std::optional<std::string> ReadUntilClosed(std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        std::string received;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return std::nullopt;
            pollfd entry{fd_, POLLIN, 0};
            if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
            if (n <= 0) return received;  // closed (a reset counts as closed)
            received.append(buffer, static_cast<size_t>(n));
        }
    }

    // Sends `byte` whenever `interval` passes without a byte from the server, until the server
    // closes the connection; what it sent, or none when it has not closed it within `bound`.
    std::optional<std::string> DripUntilClosed(char byte, std::chrono::milliseconds interval,
                                               std::chrono::milliseconds bound) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        std::string received;
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd entry{fd_, POLLIN, 0};
            if (::poll(&entry, 1, static_cast<int>(interval.count())) == 0) {
                (void)::send(fd_, &byte, 1, MSG_NOSIGNAL);
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
            if (n <= 0) return received;  // closed (a reset counts as closed)
            received.append(buffer, static_cast<size_t>(n));
        }
        return std::nullopt;
    }

    // True once the server has sent something, within `bound`; nothing is read.
    bool AwaitBytes(std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        pollfd entry{fd_, POLLIN, 0};
        return ::poll(&entry, 1, static_cast<int>(bound.count())) == 1 && (entry.revents & POLLIN) != 0;
    }

    // True once the server has reset the connection, within `bound`, whatever it sent before is
    // left unread.
    bool AwaitReset(std::chrono::milliseconds bound) {
        const auto deadline = std::chrono::steady_clock::now() + bound;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd entry{fd_, 0, 0};  // only an error or a hang-up wakes it
            if (::poll(&entry, 1, static_cast<int>(left.count())) == 1) return (entry.revents & POLLERR) != 0;
        }
    }

private:
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    int fd_;
};

}  // namespace devserver::testing
