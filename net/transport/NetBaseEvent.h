#pragma once

#include "engine/reflect/Delegate.h"

namespace Engine::Net {

// One static callback list per event type T: each closed type has its own list.
template <class T>
class NetBaseEvent {
public:
    using Callback = engine::Delegate<void(const T&)>;

    static void AddCallback(Callback callback) { List().Add(std::move(callback)); }
    // Takes out the most recent registration of that callback, if any.
    static void RemoveCallback(const Callback& callback) { List().Remove(callback); }
    // Calls the list as it stood when the dispatch began, in registration order.
    static void DispatchEvent(const T& data) {
        const engine::MulticastDelegate<void(const T&)> list = List();
        list.Invoke(data);
    }
    static void RemoveAllCallbacks() { List() = {}; }

private:
    static engine::MulticastDelegate<void(const T&)>& List() {
        static engine::MulticastDelegate<void(const T&)> callbacks;
        return callbacks;
    }
};

}  // namespace Engine::Net
