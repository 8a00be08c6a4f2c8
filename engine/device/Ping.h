#pragma once

#include <chrono>
#include <string>

namespace engine {

// A reachability probe of an IPv4 address ("a.b.c.d", or "a.b.c.d:port"; port 80 when none is
// given): the time until the host answers a TCP connection attempt, accepted or refused, both
// being an answer from the host. Nothing blocks: each isDone() looks once. An address that does
// not read, or no answer within the time-out, ends the probe with time -1. Main thread only.
class Ping {
public:
    static constexpr double kTimeOutSeconds = 10;

    explicit Ping(const std::string& address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    bool isDone();
    // Milliseconds to the answer; -1 while waiting, after a failure and after DestroyPing.
    int time() const { return time_; }
    const std::string& ip() const { return ip_; }
    // Stops the probe and releases its socket.
    void DestroyPing();

private:
    void Finish(bool answered);

    std::string ip_;
    int fd_ = -1;
    bool done_ = false;
    int time_ = -1;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
