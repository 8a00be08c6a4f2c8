#include "engine/device/Ping.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>

namespace engine {

namespace {

// The address and port of "a.b.c.d[:port]"; false for anything else.
bool ReadAddress(const std::string& text, sockaddr_in& address) {
    const size_t colon = text.find(':');
    const std::string host = text.substr(0, colon);
    int port = 80;
    if (colon != std::string::npos) {
        const char* first = text.data() + colon + 1;
        const char* last = text.data() + text.size();
        const auto [end, error] = std::from_chars(first, last, port);
        if (error != std::errc() || end != last || first == last || port <= 0 || port > 65535) return false;
    }
    address = {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    return inet_pton(AF_INET, host.c_str(), &address.sin_addr) == 1;
}

// A refusal is the host's own answer; anything else (unreachable, no route) is none.
bool IsAnswer(int error) { return error == 0 || error == ECONNREFUSED; }

}  // namespace

Ping::Ping(const std::string& address) : ip_(address), start_(std::chrono::steady_clock::now()) {
    sockaddr_in target{};
    if (!ReadAddress(address, target)) {
        Finish(false);
        return;
    }
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        Finish(false);
        return;
    }
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0)
        Finish(true);
    else if (errno != EINPROGRESS)
        Finish(IsAnswer(errno));
}

Ping::~Ping() { DestroyPing(); }

bool Ping::isDone() {
    if (done_) return true;
    pollfd watched{fd_, POLLOUT, 0};
    if (::poll(&watched, 1, 0) > 0) {
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        Finish(IsAnswer(error));
    } else if (std::chrono::steady_clock::now() - start_ >= std::chrono::duration<double>(kTimeOutSeconds)) {
        Finish(false);
    }
    return done_;
}

void Ping::Finish(bool answered) {
    done_ = true;
    time_ = answered ? static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - start_)
                                            .count())
                     : -1;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void Ping::DestroyPing() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!done_) time_ = -1;
    done_ = true;
}

}  // namespace engine
