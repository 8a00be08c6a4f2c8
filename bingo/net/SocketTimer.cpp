#include "bingo/net/SocketTimer.h"

#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <pthread.h>
#include <condition_variable>

struct SocketTimer::State {
    std::chrono::milliseconds interval;
    std::function<void()> tick;
    std::string name;
    engine::Mutex mutex;
    std::condition_variable wake;
    bool stopped GUARDED_BY(mutex) = false;
};

SocketTimer::SocketTimer(std::chrono::milliseconds interval, std::function<void()> tick, std::string name)
    : state_(std::make_shared<State>()) {
    state_->interval = interval;
    state_->tick = std::move(tick);
    state_->name = std::move(name);
}

SocketTimer::~SocketTimer() {
    Stop();
    // Destroyed from inside its own tick: the thread holds the state and ends by itself.
    if (thread_.joinable()) thread_.detach();
}

void SocketTimer::Start() {
    // Held while thread_ is assigned: the thread takes this lock before its first tick, so a tick
    // that stops or destroys the timer sees thread_ already set.
    engine::MutexLock started(state_->mutex);
    if (thread_.joinable()) return;
    // The thread keeps the state alive, so stopping from inside a tick is safe.
    thread_ = std::thread([state = state_] {
        pthread_setname_np(pthread_self(), state->name.substr(0, 15).c_str());
        auto next = std::chrono::steady_clock::now() + state->interval;
        engine::MutexLock lock(state->mutex);
        while (!lock.WaitUntil(state->wake, next, [&]() REQUIRES(state->mutex) { return state->stopped; })) {
            lock.unlock();
            engine::ContainLogged(state->name, "timer tick failed: ", state->tick);
            lock.lock();
            auto now = std::chrono::steady_clock::now();
            next += state->interval;
            if (next < now) next = now + state->interval;
        }
    });
}

void SocketTimer::Stop() {
    {
        engine::MutexLock lock(state_->mutex);
        state_->stopped = true;
    }
    state_->wake.notify_all();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}
