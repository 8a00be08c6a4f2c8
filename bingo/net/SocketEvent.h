#pragma once

#include "engine/reflect/Delegate.h"

#include <algorithm>
#include <mutex>
#include <vector>

template <class Signature>
class SocketEvent;

// A multicast event that any thread may subscribe to and raise. Raising calls the subscribers as
// they stood when the raise began, without holding the lock, so subscribers may take their own
// locks, subscribe, unsubscribe or even destroy the event's owner.
template <class... A>
class SocketEvent<void(A...)> {
public:
    using Handler = engine::Delegate<void(A...)>;

    void Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    // Removes the last equal subscription; false when there is none.
    bool Remove(const Handler& handler) {
        std::lock_guard lock(mutex_);
        auto it = std::find(handlers_.rbegin(), handlers_.rend(), handler);
        if (it == handlers_.rend()) return false;
        handlers_.erase(std::next(it).base());
        return true;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return handlers_.empty();
    }
    // A subscriber's exception stops the dispatch and reaches the raiser.
    void Raise(A... args) const {
        std::vector<Handler> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const Handler& handler : snapshot) handler(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};
