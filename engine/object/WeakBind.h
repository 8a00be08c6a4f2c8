#pragma once

#include "engine/object/Ref.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// A callable bound to an engine object through a weak handle: each call reaches the object while
// it lives and does nothing once it has been destroyed, so a callback handed to a timer, tween,
// request or event may outlive its owner. Arguments are forwarded; the call returns nothing.
template <class T, class F>
class WeakBound {
public:
    WeakBound(T* target, F call) : target_(target), call_(std::move(call)) {}

    template <class... Args>
        requires std::is_invocable_v<const F&, T&, Args...> || std::is_invocable_v<const F&, T*, Args...>
    void operator()(Args&&... args) const {
        T* live = target_.Get();
        if (!live) return;
        if constexpr (std::is_invocable_v<const F&, T&, Args...>)
            std::invoke(call_, *live, std::forward<Args>(args)...);
        else
            std::invoke(call_, live, std::forward<Args>(args)...);
    }

    // Whether a call would still reach the object.
    bool Alive() const { return static_cast<bool>(target_); }

private:
    Ref<T> target_;
    F call_;
};

// WeakBind(this, &X::Method), or WeakBind(this, [](X& x, args...) { ... }) for a body that needs
// more than one method call.
template <class T, class F>
WeakBound<T, std::decay_t<F>> WeakBind(T* target, F&& call) {
    return WeakBound<T, std::decay_t<F>>(target, std::forward<F>(call));
}

}  // namespace engine
