/*
 * Checks the scoped lock, its waits on a condition variable, and the scoped unlock that is its
 * reverse. Whether a mutex is really held is asked from a second thread through FreeElsewhere, at
 * each point where ownership should have changed.
 */
#include "engine/runtime/ThreadAnnotations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <stdexcept>
#include <thread>

namespace {

// True when another thread can take the mutex now (and gives it back at once).
bool FreeElsewhere(engine::Mutex& mutex) {
    // The try needs a thread of its own, because a thread must not try a plain mutex it already
    // holds. The join comes before the result is read, so the plain bool needs no lock.
    bool taken = false;
    std::thread([&] {
        if (mutex.try_lock()) {
            taken = true;
            mutex.unlock();
        }
    }).join();
    return taken;
}

// The condition variable and the flag it announces; the flag is read and written with the mutex
// held.
struct Flag {
    engine::Mutex mutex;
    std::condition_variable changed;
    bool set GUARDED_BY(mutex) = false;
};

}  // namespace

TEST(MutexLock, HoldsForItsScopeAndAcrossUnlockAndLock) {
    engine::Mutex mutex;
    {
        engine::MutexLock lock(mutex);
        EXPECT_FALSE(FreeElsewhere(mutex));
        lock.unlock();
        EXPECT_TRUE(FreeElsewhere(mutex));
        lock.lock();
        EXPECT_FALSE(FreeElsewhere(mutex));
    }
    EXPECT_TRUE(FreeElsewhere(mutex));
    {
        engine::MutexLock lock(mutex);
        lock.unlock();  // released early: the end of the scope releases nothing more
    }
    EXPECT_TRUE(FreeElsewhere(mutex));
}

TEST(MutexLock, WaitGivesTheMutexUpUntilTheConditionHolds) {
    Flag flag;
    std::thread setter([&] {
        engine::MutexLock lock(flag.mutex);  // only possible while the waiter waits
        flag.set = true;
        flag.changed.notify_all();
    });
    {
        engine::MutexLock lock(flag.mutex);
        // If the setter ran first, the flag is already set and the wait must return without
        // sleeping, as no second notify comes.
        lock.Wait(flag.changed, [&]() REQUIRES(flag.mutex) { return flag.set; });
        EXPECT_TRUE(flag.set);
        // The mutex is held again once the wait is over.
        EXPECT_FALSE(FreeElsewhere(flag.mutex));
    }
    setter.join();
}

TEST(MutexLock, TimedWaitsAnswerWhatTheConditionGivesAtTheEnd) {
    Flag flag;
    engine::MutexLock lock(flag.mutex);
    const auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    // With the deadline already past, the answer is simply what the condition says now: false
    // here, true once the flag is set below.
    EXPECT_FALSE(lock.WaitUntil(flag.changed, past, [&]() REQUIRES(flag.mutex) { return flag.set; }));
    EXPECT_FALSE(lock.WaitFor(flag.changed, std::chrono::seconds(0), [&]() REQUIRES(flag.mutex) { return flag.set; }));
    flag.set = true;
    EXPECT_TRUE(lock.WaitUntil(flag.changed, past, [&]() REQUIRES(flag.mutex) { return flag.set; }));
    // The condition already holds, so this must return at once; a wait that slept first would
    // stall for an hour.
    EXPECT_TRUE(lock.WaitFor(flag.changed, std::chrono::hours(1), [&]() REQUIRES(flag.mutex) { return flag.set; }));
    EXPECT_FALSE(FreeElsewhere(flag.mutex));
}

TEST(MutexUnlock, GivesAHeldMutexUpForItsScopeAndTakesItBackEvenOnAThrow) {
    engine::Mutex mutex;
    engine::MutexLock lock(mutex);
    {
        engine::MutexUnlock unlocked(mutex);
        EXPECT_TRUE(FreeElsewhere(mutex));
    }
    EXPECT_FALSE(FreeElsewhere(mutex));
    EXPECT_THROW(
        {
            engine::MutexUnlock unlocked(mutex);
            throw std::runtime_error("raised while unlocked");
        },
        std::runtime_error);
    // Unwinding destroyed the unlocker, which took the mutex back before the exception was caught.
    EXPECT_FALSE(FreeElsewhere(mutex));
}
