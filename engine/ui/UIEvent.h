#pragma once

#include "engine/reflect/Delegate.h"

#include <utility>

namespace engine {

// A control's event (onClick, onValueChanged, ...): listeners added at run time, called in the
// order they were added, over the list as it stood when the call began. Listeners belong to the
// object they were added to: a copy of the control (Instantiate) starts with none, and assigning
// an event (a fresh one) drops them.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event& other) {
        if (this != &other) listeners_.Clear();
        return *this;
    }
    // Moving keeps the listeners (a container of events growing).
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void AddListener(Listener listener) { listeners_.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { listeners_.Remove(listener); }
    void RemoveAllListeners() { listeners_.Clear(); }
    int GetListenerCount() const { return static_cast<int>(listeners_.Count()); }
    void Invoke(Args... args) const { listeners_.Invoke(args...); }

private:
    MulticastDelegate<void(Args...)> listeners_;
};

}  // namespace engine
