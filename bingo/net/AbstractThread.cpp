#include "bingo/net/AbstractThread.h"

#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <pthread.h>

AbstractThread::~AbstractThread() {
    if (th.joinable()) {
        // Shutdown was not called by the derived class; do not leave a running thread behind.
        shutdown = true;
        if (th.get_id() == std::this_thread::get_id()) {
            th.detach();
        } else {
            th.join();
        }
    }
}

void AbstractThread::Init() {
    engine::MutexLock lock(lock_);
    initialised_ = true;
}

void AbstractThread::StartUp() {
    engine::MutexLock lock(lock_);
    if (!initialised_ || stopped_ || th.joinable()) return;
    engine::MutexLock starting(start_);
    th = std::thread([this] {
        { engine::MutexLock started(start_); }  // runner_ is assigned
        pthread_setname_np(pthread_self(), ThreadName().substr(0, 15).c_str());
        Run();
    });
    runner_ = th.get_id();
}

void AbstractThread::Run() {
    while (!shutdown) {
        if (auto failure = engine::Contain([&] { ThreadLoop(); }))
            engine::Log::Error(ThreadName(), "thread pass failed: " + *failure);
    }
}

void AbstractThread::Shutdown() {
    shutdown = true;
    // From inside a pass (a subscriber the thread calls): the pass ends and the loop with it. The
    // thread stays joinable, so a later call from another thread, or the destructor, waits for it.
    if (runner_.load() == std::this_thread::get_id()) {
        WakeThread();
        return;
    }
    engine::MutexLock lock(lock_);
    if (!stopped_) {
        stopped_ = true;
        WakeThread();
    }
    if (th.joinable()) th.join();
}
