#pragma once

#include "engine/reflect/Delegate.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

template <class Signature>
class SocketEvent;

// A multicast event that any thread may subscribe to and raise. Raising calls the subscribers as
// they stood when the raise began, without holding the lock, so subscribers may take their own
// locks, subscribe, unsubscribe or even destroy the event's owner.
//
// The list is replaced on every change and never changed in place, so a raise takes the current
// list by reference count instead of copying it: subscribing is rare, raising is per message.
template <class... A>
class SocketEvent<void(A...)> {
public:
    using Handler = engine::Delegate<void(A...)>;

    void Add(Handler handler) {
        engine::MutexLock lock(mutex_);
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
        subscribed_.store(true, std::memory_order_release);
    }
    // Removes the last equal subscription; false when there is none.
    bool Remove(const Handler& handler) {
        engine::MutexLock lock(mutex_);
        if (!handlers_) return false;
        auto it = std::find(handlers_->rbegin(), handlers_->rend(), handler);
        if (it == handlers_->rend()) return false;
        auto next = std::make_shared<List>(*handlers_);
        next->erase(next->begin() + (std::distance(it, handlers_->rend()) - 1));
        handlers_ = next->empty() ? nullptr : std::move(next);
        subscribed_.store(handlers_ != nullptr, std::memory_order_release);
        return true;
    }
    void Clear() {
        engine::MutexLock lock(mutex_);
        handlers_.reset();
        subscribed_.store(false, std::memory_order_release);
    }
    // Without the lock: most events are raised per round and heard by nobody.
    bool Empty() const { return !subscribed_.load(std::memory_order_acquire); }
    // A subscriber's exception stops the dispatch and reaches the raiser.
    void Raise(A... args) const {
        if (Empty()) return;
        std::shared_ptr<const List> snapshot;
        {
            engine::MutexLock lock(mutex_);
            snapshot = handlers_;
        }
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    mutable engine::Mutex mutex_;
    // Null while there is no subscriber.
    std::shared_ptr<const List> handlers_ GUARDED_BY(mutex_);
    // Whether handlers_ is set, written under the lock with it.
    std::atomic<bool> subscribed_{false};
};
