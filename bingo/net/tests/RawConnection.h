#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <system_error>
#include <vector>

namespace nettest {

// A raw TCP connection to the server, for writing bytes the library would never send and for a
// peer that reads only when told to.
class RawConnection {
public:
    // A positive `receiveBuffer` caps the socket's receive buffer, so an unread peer backs up soon;
    // a positive `sendBuffer` caps what the socket takes before the other end reads.
    explicit RawConnection(uint16_t port, int receiveBuffer = 0, int sendBuffer = 0) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
        if (sendBuffer > 0) ::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof(sendBuffer));
        timeval bound{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof(bound));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            int error = errno;
            ::close(fd_);
            throw std::system_error(error, std::system_category(), "raw connect");
        }
    }
    ~RawConnection() { Abort(); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Write(const std::vector<uint8_t>& bytes) {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Writes without waiting until the socket takes no more; the count written.
    size_t WriteUntilFull(const std::vector<uint8_t>& bytes) {
        size_t written = 0;
        while (written < bytes.size()) {
            ssize_t n = ::send(fd_, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n <= 0) break;
            written += static_cast<size_t>(n);
        }
        return written;
    }
    // Exactly `count` bytes, or false (bounded by the receive time-out).
    bool Read(size_t count) {
        std::vector<uint8_t> buffer(count);
        for (size_t got = 0; got < count;) {
            ssize_t n = ::recv(fd_, buffer.data() + got, count - got, 0);
            if (n <= 0) return false;
            got += static_cast<size_t>(n);
        }
        return true;
    }
    // Reads until the peer closes; true when it did (bounded by the receive time-out).
    bool WaitForClose() {
        uint8_t buffer[4096];
        while (true) {
            ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
            if (n == 0) return true;
            if (n < 0) return errno == ECONNRESET;
        }
    }
    // Closes at once; with bytes left unread the server sees a reset.
    void Abort() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

}  // namespace nettest
