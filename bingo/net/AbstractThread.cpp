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
    th = std::thread([this] {
        pthread_setname_np(pthread_self(), ThreadName().substr(0, 15).c_str());
        Run();
    });
}

void AbstractThread::Run() {
    while (!shutdown) {
        if (auto failure = engine::Contain([&] { ThreadLoop(); }))
            engine::Log::Error(ThreadName(), "thread pass failed: " + *failure);
    }
}

void AbstractThread::Shutdown() {
    engine::MutexLock lock(lock_);
    if (stopped_) return;
    stopped_ = true;
    shutdown = true;
    WakeThread();
    if (th.joinable()) {
        if (th.get_id() == std::this_thread::get_id()) {
            th.detach();
        } else {
            th.join();
        }
    }
}
