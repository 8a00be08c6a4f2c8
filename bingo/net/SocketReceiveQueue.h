#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// An unbounded first-in-first-out queue whose Take waits for an item, for the end of adding (once
// the queue is drained) or for cancellation (which drops what is queued).
template <class T>
class SocketReceiveQueue {
public:
    void Push(T item) {
        {
            std::lock_guard lock(mutex_);
            if (cancelled_ || completed_) return;
            items_.push_back(std::move(item));
        }
        ready_.notify_one();
    }
    // The next item, or nothing once cancelled.
    std::optional<T> Take() {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return cancelled_ || completed_ || !items_.empty(); });
        if (cancelled_ || items_.empty()) return std::nullopt;
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }
    void Cancel() {
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
            items_.clear();
        }
        ready_.notify_all();
    }
    void CompleteAdding() {
        {
            std::lock_guard lock(mutex_);
            completed_ = true;
        }
        ready_.notify_all();
    }
    size_t Count() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<T> items_;
    bool cancelled_ = false;
    bool completed_ = false;
};
