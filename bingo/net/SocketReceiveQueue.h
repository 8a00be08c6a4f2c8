#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

// An unbounded first-in-first-out queue whose Take waits for an item, for the end of adding (once
// the queue is drained) or for cancellation (which drops what is queued). One thread takes.
//
// While items arrive back to back (the last one was pushed within kSpin of the taker asking for
// it), Take polls for up to kSpin before it parks: catching the next message awake saves a wake-up
// on every hand-off of an exchange. The gap is measured from the ask to the push, not to the
// taker's wake-up, so a machine too busy to wake the taker promptly does not switch polling on;
// an idle link, or one whose messages come further apart, costs no polling.
template <class T>
class SocketReceiveQueue {
public:
    static constexpr std::chrono::microseconds kSpin{50};

    void Push(T item) {
        bool wake;
        {
            std::lock_guard lock(mutex_);
            if (cancelled_ || completed_) return;
            items_.emplace_back(std::move(item), Clock::now());
            ready_.store(true, std::memory_order_release);
            wake = parked_ > 0;
        }
        if (wake) readyChanged_.notify_one();
    }
    // The next item, or nothing once cancelled.
    std::optional<T> Take() {
        const auto asked = Clock::now();
        if (backToBack_) Spin(asked + kSpin);
        std::unique_lock lock(mutex_);
        ++parked_;
        readyChanged_.wait(lock, [&] { return cancelled_ || completed_ || !items_.empty(); });
        --parked_;
        if (cancelled_ || items_.empty()) return std::nullopt;
        auto [item, pushed] = std::move(items_.front());
        items_.pop_front();
        backToBack_ = pushed - asked < kSpin;
        ready_.store(!items_.empty() || completed_, std::memory_order_relaxed);
        return std::move(item);
    }
    void Cancel() {
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
            items_.clear();
            ready_.store(true, std::memory_order_release);
        }
        readyChanged_.notify_all();
    }
    void CompleteAdding() {
        {
            std::lock_guard lock(mutex_);
            completed_ = true;
            ready_.store(true, std::memory_order_release);
        }
        readyChanged_.notify_all();
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    using Clock = std::chrono::steady_clock;

    // Returns once Take would not wait, or at the deadline.
    void Spin(Clock::time_point deadline) const {
        for (unsigned i = 1; !ready_.load(std::memory_order_acquire); ++i) {
            if (i % 64 == 0 && Clock::now() >= deadline) return;
            relax();
        }
    }
    // One step of the poll: tells the core the thread is polling without giving the core away (a
    // yielded core may go to a long-running job whose slice outlasts the whole poll).
    static void relax() {
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#endif
    }

    mutable std::mutex mutex_;
    std::condition_variable readyChanged_;
    // Each item with the time it was pushed.
    std::deque<std::pair<T, Clock::time_point>> items_;  // GUARDED_BY(mutex_)
    bool cancelled_ = false;                              // GUARDED_BY(mutex_)
    bool completed_ = false;                              // GUARDED_BY(mutex_)
    int parked_ = 0;                                      // GUARDED_BY(mutex_)
    // Whether Take would return at once; written under mutex_, read without it only to decide
    // whether to keep polling.
    std::atomic<bool> ready_{false};
    // The taker's own: whether the last item was pushed within kSpin of being asked for.
    bool backToBack_ = false;
};
