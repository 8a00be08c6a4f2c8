#pragma once

#include "engine/loop/YieldInstruction.h"

// Lock contracts the compiler checks: Clang's -Wthread-safety reads these attributes; other
// compilers see nothing. A field names the mutex that guards it, a function the mutexes it needs
// held (REQUIRES) or must not hold (EXCLUDES) on entry.

#include <condition_variable>
#include <mutex>

#if defined(__clang__)
#define THREAD_ANNOTATION_ATTRIBUTE__(x) __attribute__((x))
#else
#define THREAD_ANNOTATION_ATTRIBUTE__(x)
#endif

#define CAPABILITY(x) THREAD_ANNOTATION_ATTRIBUTE__(capability(x))
#define SCOPED_CAPABILITY THREAD_ANNOTATION_ATTRIBUTE__(scoped_lockable)
#define GUARDED_BY(x) THREAD_ANNOTATION_ATTRIBUTE__(guarded_by(x))
#define PT_GUARDED_BY(x) THREAD_ANNOTATION_ATTRIBUTE__(pt_guarded_by(x))
#define REQUIRES(...) THREAD_ANNOTATION_ATTRIBUTE__(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) THREAD_ANNOTATION_ATTRIBUTE__(locks_excluded(__VA_ARGS__))
#define ACQUIRE(...) THREAD_ANNOTATION_ATTRIBUTE__(acquire_capability(__VA_ARGS__))
#define RELEASE(...) THREAD_ANNOTATION_ATTRIBUTE__(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) THREAD_ANNOTATION_ATTRIBUTE__(try_acquire_capability(__VA_ARGS__))
#define ASSERT_CAPABILITY(x) THREAD_ANNOTATION_ATTRIBUTE__(assert_capability(x))
#define RETURN_CAPABILITY(x) THREAD_ANNOTATION_ATTRIBUTE__(lock_returned(x))
#define NO_THREAD_SAFETY_ANALYSIS THREAD_ANNOTATION_ATTRIBUTE__(no_thread_safety_analysis)

namespace engine {

// A plain (non-recursive) mutex the analysis knows as a capability.
class CAPABILITY("mutex") Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    void lock() ACQUIRE() { mutex_.lock(); }
    void unlock() RELEASE() { mutex_.unlock(); }
    bool try_lock() TRY_ACQUIRE(true) { return mutex_.try_lock(); }

private:
    friend class MutexLock;
    std::mutex mutex_;
};

// Holds a Mutex for its scope, and waits on a condition variable with it. unlock() and lock()
// release and take it again inside the scope.
class SCOPED_CAPABILITY MutexLock {
public:
    explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : lock_(mutex.mutex_) {}
    ~MutexLock() RELEASE() {}
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

    void lock() ACQUIRE() { lock_.lock(); }
    void unlock() RELEASE() { lock_.unlock(); }

    // Blocks until `ready()` holds; `ready` runs with the mutex held (annotate the lambda
    // REQUIRES(the mutex) when it reads guarded fields). The analysis cannot see that the wait
    // gives the mutex up and takes it back, so it sees the mutex held throughout.
    template <class Ready>
    void Wait(std::condition_variable& cv, Ready ready) NO_THREAD_SAFETY_ANALYSIS {
        cv.wait(lock_, ready);
    }
    // As Wait, giving up at `deadline`; returns what `ready()` gives at the end.
    template <class Clock, class Duration, class Ready>
    bool WaitUntil(std::condition_variable& cv, const std::chrono::time_point<Clock, Duration>& deadline,
                   Ready ready) NO_THREAD_SAFETY_ANALYSIS {
        return cv.wait_until(lock_, deadline, ready);
    }
    template <class Rep, class Period, class Ready>
    bool WaitFor(std::condition_variable& cv, const std::chrono::duration<Rep, Period>& timeout,
                 Ready ready) NO_THREAD_SAFETY_ANALYSIS {
        return cv.wait_for(lock_, timeout, ready);
    }

private:
    std::unique_lock<std::mutex> lock_;
};

// Gives a held Mutex up for its scope and takes it back at the end, also when the scope is left by
// an exception: for calling out (raising an event whose handlers call back in) without the lock.
class SCOPED_CAPABILITY MutexUnlock {
public:
    explicit MutexUnlock(Mutex& mutex) RELEASE(mutex) : mutex_(mutex) { mutex_.unlock(); }
    ~MutexUnlock() RELEASE() { mutex_.lock(); }
    MutexUnlock(const MutexUnlock&) = delete;
    MutexUnlock& operator=(const MutexUnlock&) = delete;

private:
    Mutex& mutex_;
};

}  // namespace engine
