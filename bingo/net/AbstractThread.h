#pragma once

#include "engine/runtime/ThreadAnnotations.h"

#include <atomic>
#include <string>
#include <thread>

// A thread that runs ThreadLoop() pass after pass until shut down. Shutdown wakes the loop through
// WakeThread() and waits for the thread; derived classes call Shutdown() in their destructor.
class AbstractThread {
public:
    virtual ~AbstractThread();
    AbstractThread() = default;
    AbstractThread(const AbstractThread&) = delete;
    AbstractThread& operator=(const AbstractThread&) = delete;

    virtual void Dispose() { Shutdown(); }
    // Prepares the thread; StartUp starts it.
    virtual void Init();
    virtual void StartUp();
    // Stops the loop and waits for the thread; called on the thread itself, it only stops the loop,
    // and a later call from another thread waits.
    virtual void Shutdown();
    // The thread's body: a failure out of one pass is logged and the next pass starts.
    void Run();

    virtual std::string ThreadName() const = 0;
    bool IsShutdown() const { return shutdown; }

protected:
    // One pass of the thread's work; it must return promptly once WakeThread() was called.
    virtual void ThreadLoop() = 0;
    virtual void WakeThread() {}

    std::atomic<bool> shutdown{false};

private:
    engine::Mutex lock_;
    std::thread th GUARDED_BY(lock_);
    bool initialised_ GUARDED_BY(lock_) = false;
    bool stopped_ GUARDED_BY(lock_) = false;
    // The running thread's id, read without the lock by a Shutdown from that thread; the thread
    // waits on start_ until it is assigned (not on lock_, which a Shutdown holds while it waits).
    engine::Mutex start_;
    std::atomic<std::thread::id> runner_{};
};
