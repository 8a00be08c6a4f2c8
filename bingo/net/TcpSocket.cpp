/*
 * Wraps the POSIX calls on one socket descriptor and turns their errors into return values,
 * clearing connected_ when a transfer or wait fails. A writer calls SendSome until it returns 0,
 * then WaitWritable, then SendSome again. Close leaves fd_ open, so threads blocked in recv or
 * poll wake on a descriptor that still exists; Dispose must wait until they have finished, because
 * fd_ is a plain int.
 */
#include "bingo/net/TcpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

TcpSocket::TcpSocket(int fd) : fd_(fd) {
    int one = 1;
    // Request and reply are each one write; waiting to coalesce them only adds latency.
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
    sockaddr_in address{};
    socklen_t size = sizeof(address);
    // Read once here, so IPEndPoint still answers after the peer has gone.
    if (fd_ >= 0 && ::getpeername(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
        remote_ = std::string(text) + ":" + std::to_string(ntohs(address.sin_port));
    } else {
        remote_ = "none";
    }
}

TcpSocket::~TcpSocket() { Dispose(); }

bool TcpSocket::Close() {
    connected_ = false;
    // The exchange lets just one of several concurrent callers through to shutdown.
    if (fd_ < 0 || shut_.exchange(true)) return false;
    ::shutdown(fd_, SHUT_RDWR);
    return true;
}

void TcpSocket::Dispose() {
    Close();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

ssize_t TcpSocket::Receive(uint8_t* buffer, size_t size) {
    if (fd_ < 0) return 0;
    while (true) {
        ssize_t n = ::recv(fd_, buffer, size, 0);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        connected_ = false;
        return -1;
    }
}

ssize_t TcpSocket::SendSome(std::span<const uint8_t> data) {
    if (fd_ < 0) return -1;
    while (true) {
        // MSG_NOSIGNAL makes a write to a closed connection fail with EPIPE instead of raising
        // SIGPIPE, which by default ends the process.
        ssize_t n = ::send(fd_, data.data(), data.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        connected_ = false;
        return -1;
    }
}

bool TcpSocket::WaitWritable() {
    while (fd_ >= 0 && !shut_) {
        pollfd wait{fd_, POLLOUT, 0};
        int ready = ::poll(&wait, 1, -1);
        if (ready < 0 && errno == EINTR) continue;
        // Tested before POLLOUT, since a broken connection can report both; the hang-up also ends
        // the unlimited poll after Close.
        if (ready < 0 || (wait.revents & (POLLERR | POLLHUP | POLLNVAL))) break;
        if (wait.revents & POLLOUT) return true;
    }
    connected_ = false;
    return false;
}

bool TcpSocket::KeepAlive() const {
    int value = 0;
    socklen_t size = sizeof(value);
    if (fd_ < 0 || ::getsockopt(fd_, SOL_SOCKET, SO_KEEPALIVE, &value, &size) != 0) return false;
    return value != 0;
}

void TcpSocket::SetKeepAlive(bool enabled) {
    int value = enabled ? 1 : 0;
    if (fd_ >= 0) ::setsockopt(fd_, SOL_SOCKET, SO_KEEPALIVE, &value, sizeof(value));
}

std::string TcpSocket::IPEndPoint() const { return remote_; }
