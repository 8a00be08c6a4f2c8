#pragma once

#include "engine/runtime/ThreadAnnotations.h"

#include <deque>
#include <optional>

// A first-in-first-out queue that any number of threads may fill and one thread drains; every
// append and every take runs under the queue's own lock.
template <class T>
class LockedQueue {
public:
    void Enqueue(T item) {
        engine::MutexLock lock(mutex_);
        items_.push_back(std::move(item));
    }
    std::optional<T> TryDequeue() {
        engine::MutexLock lock(mutex_);
        if (items_.empty()) return std::nullopt;
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }
    size_t Count() const {
        engine::MutexLock lock(mutex_);
        return items_.size();
    }
    void Clear() {
        engine::MutexLock lock(mutex_);
        items_.clear();
    }

private:
    mutable engine::Mutex mutex_;
    std::deque<T> items_ GUARDED_BY(mutex_);
};
