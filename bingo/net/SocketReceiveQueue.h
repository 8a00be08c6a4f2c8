#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif


// An unbounded first-in-first-out queue whose Take waits for an item, for the end of adding (once
// the queue is drained) or for cancellation (which drops what is queued).
//
// While items arrive back to back (each within kSpin of the taker asking for it), Take polls for up
// to kSpin before it parks: catching the next message awake saves a wake-up on every hand-off of an
// exchange. Once an item took longer than that, the next Take parks at once, so an idle link, or a
// machine too busy to answer within the window, costs no polling. One thread takes.
// One step of a busy wait: tells the core the thread is polling, without giving the core away (a
// yielded core may go to a long-running job whose slice outlasts the whole poll).
inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

template <class T>
class SocketReceiveQueue {
public:
    static constexpr std::chrono::microseconds kSpin{50};

    void Push(T item) {
        bool wake;
        {
            std::lock_guard lock(mutex_);
            if (cancelled_ || completed_) return;
            items_.push_back(std::move(item));
            ready_.store(true, std::memory_order_release);
            wake = parked_ > 0;
        }
        if (wake) readyChanged_.notify_one();
    }
    // The next item, or nothing once cancelled.
    std::optional<T> Take() {
        const auto asked = std::chrono::steady_clock::now();
        if (backToBack_) Spin(asked + kSpin);
        std::unique_lock lock(mutex_);
        ++parked_;
        readyChanged_.wait(lock, [&] { return cancelled_ || completed_ || !items_.empty(); });
        --parked_;
        if (cancelled_ || items_.empty()) return std::nullopt;
        backToBack_ = std::chrono::steady_clock::now() - asked < kSpin;
        T item = std::move(items_.front());
        items_.pop_front();
        ready_.store(!items_.empty() || completed_, std::memory_order_relaxed);
        return item;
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
    // Returns once Take would not wait, or at the deadline.
    void Spin(std::chrono::steady_clock::time_point deadline) const {
        for (unsigned i = 1; !ready_.load(std::memory_order_acquire); ++i) {
            if (i % 64 == 0 && std::chrono::steady_clock::now() >= deadline) return;
            CpuRelax();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable readyChanged_;
    std::deque<T> items_;     // GUARDED_BY(mutex_)
    bool cancelled_ = false;  // GUARDED_BY(mutex_)
    bool completed_ = false;  // GUARDED_BY(mutex_)
    int parked_ = 0;          // GUARDED_BY(mutex_)
    // Whether Take would return at once; written under mutex_, read without it only to decide
    // whether to keep polling.
    std::atomic<bool> ready_{false};
    // The taker's own: whether the last item came within kSpin of being asked for.
    bool backToBack_ = false;
};
