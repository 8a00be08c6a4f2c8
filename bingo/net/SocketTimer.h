#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// Who drives an endpoint's one-second keep-alive ticks: its own timer thread, or the owner calling
// the tick operation by hand (tests).
enum class KeepAliveTicks { Timer, Manual };

// Calls `tick` every `interval` on a thread of its own until stopped. A tick's exception is logged
// and the rhythm goes on. Stop may be called from inside a tick.
class SocketTimer {
public:
    SocketTimer(std::chrono::milliseconds interval, std::function<void()> tick, std::string name);
    ~SocketTimer();
    SocketTimer(const SocketTimer&) = delete;
    SocketTimer& operator=(const SocketTimer&) = delete;

    void Start();
    // No further ticks. Waits for a running tick unless called from inside one; then a later Stop or
    // the destructor on another thread waits for it.
    void Stop();

private:
    struct State;
    std::shared_ptr<State> state_;
    // Assigned by Start under the state's lock; read by Stop, also from inside a tick.
    std::thread thread_;
};
