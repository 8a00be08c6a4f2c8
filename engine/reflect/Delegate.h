/*
 * Type-erased callables that can be compared, and lists of them. A Delegate keeps its callable, or
 * a shared pointer to it, in storage_ and reaches it through ops_, a table of invoke, copy and
 * destroy functions made for that callable's type; the kind, target, method bytes and id beside it
 * serve identity. A MulticastDelegate holds a shared vector of delegates and copies it on write:
 * Invoke keeps a reference to the vector it walks, and Mutable makes a fresh copy before a change
 * while anyone else holds the old one. Neither class locks.
 */
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
inline uint64_t NextDelegateId() {
    // Relaxed order is enough because the ids only have to differ; nothing else is published
    // through them. Counting starts at 1, which leaves 0 for delegates that have no id.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

template <class Signature>
class Delegate;

// A callable with identity. A member function bound to a target equals another binding of the same
// method to the same target; a plain function equals itself; a lambda equals only copies of the
// delegate it was wrapped in. Member bindings and small lambdas are stored inline (no allocation).
template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    Delegate(R (*function)(A...)) {
        // A null function leaves the delegate empty, so it tests false instead of crashing when
        // called.
        if (!function) return;
        kind_ = Kind::Function;
        std::memcpy(method_.data(), &function, sizeof(function));
        Emplace<FunctionCall>(FunctionCall{function});
    }

    // Delegate itself is excluded so that copying a non-const one does not wrap it inside another,
    // and pointers are excluded so that functions go to the constructor above and keep their
    // identity.
    template <class F, class D = std::decay_t<F>,
              std::enable_if_t<
                  !std::is_same_v<D, Delegate> && !std::is_pointer_v<D> && std::is_invocable_r_v<R, D&, A...>, int> = 0>
    Delegate(F&& functor) {
        kind_ = Kind::Functor;
        // Each wrapping draws a new id: the same lambda wrapped twice gives two unequal delegates,
        // while CopyFrom carries the id along. To remove a lambda from a list later, keep the
        // delegate that was added.
        id_ = detail::NextDelegateId();
        Emplace<D>(std::forward<F>(functor));
    }

    template <class T>
    static Delegate Bind(T* target, R (T::*method)(A...)) {
        return BindMember(target, method);
    }
    template <class T>
    static Delegate Bind(const T* target, R (T::*method)(A...) const) {
        return BindMember(target, method);
    }

    Delegate(const Delegate& other) { CopyFrom(other); }
    // A move is a copy, so the source stays bound. It can be noexcept because inline callables
    // must copy without throwing and the others only copy a shared_ptr.
    Delegate(Delegate&& other) noexcept { CopyFrom(other); }
    Delegate& operator=(const Delegate& other) {
        if (this != &other) {
            // The old callable has to be destroyed before CopyFrom constructs a new one over its
            // bytes. That is also why self-assignment is skipped: Reset would destroy the source.
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept { return *this = static_cast<const Delegate&>(other); }
    ~Delegate() { Reset(); }

    R operator()(A... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->invoke(Storage(), std::forward<A>(args)...);
    }

    explicit operator bool() const { return ops_ != nullptr; }
    const void* Target() const { return target_; }

    bool operator==(const Delegate& other) const {
        if (kind_ != other.kind_) return false;
        switch (kind_) {
            case Kind::Empty: return true;
            case Kind::Function: return method_ == other.method_;
            case Kind::Member:
                // Pointers to methods of unrelated classes can have equal bytes, so the pointer's
                // type must match as well.
                return target_ == other.target_ && method_ == other.method_ && *methodType_ == *other.methodType_;
            case Kind::Functor: return id_ == other.id_;
        }
        return false;
    }
    bool operator!=(const Delegate& other) const { return !(*this == other); }

private:
    enum class Kind : uint8_t { Empty, Function, Member, Functor };
    static constexpr size_t kInline = 32;

    struct Ops {
        R (*invoke)(const void* storage, A&&... args);
        void (*copy)(void* destination, const void* source);
        void (*destroy)(void* storage);
    };

    struct FunctionCall {
        R (*function)(A...);
        R operator()(A... args) const { return function(std::forward<A>(args)...); }
    };

    // The no-throw copy is part of the test because the noexcept move constructor copies inline
    // callables. One that may throw goes to the heap even if it is small.
    template <class F>
    static constexpr bool kFitsInline =
        sizeof(F) <= kInline && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_copy_constructible_v<F>;

    template <class F>
    static const Ops* OpsFor() {
        if constexpr (kFitsInline<F>) {
            static const Ops ops{[](const void* s, A&&... args) -> R {
                                     // The cast lets a mutable lambda run through the const call
                                     // operator. Stored inline, each copy of the delegate has its
                                     // own captured state; a heap-stored callable shares its state
                                     // between copies.
                                     return (*const_cast<F*>(static_cast<const F*>(s)))(std::forward<A>(args)...);
                                 },
                                 [](void* d, const void* s) { new (d) F(*static_cast<const F*>(s)); },
                                 [](void* s) { static_cast<F*>(s)->~F(); }};
            return &ops;
        } else {
            // Large callables live on the heap, shared between copies of the delegate.
            using Shared = std::shared_ptr<F>;
            static const Ops ops{[](const void* s, A&&... args) -> R {
                                     return (**static_cast<const Shared*>(s))(std::forward<A>(args)...);
                                 },
                                 [](void* d, const void* s) { new (d) Shared(*static_cast<const Shared*>(s)); },
                                 [](void* s) { static_cast<Shared*>(s)->~Shared(); }};
            return &ops;
        }
    }

    // Expects storage with no live object in it. Both this and OpsFor choose by kFitsInline<F>, so
    // the table set at the end matches what was constructed: F itself or a shared_ptr to it.
    template <class F, class... Args>
    void Emplace(Args&&... args) {
        if constexpr (kFitsInline<F>) {
            new (Storage()) F(std::forward<Args>(args)...);
        } else {
            new (Storage()) std::shared_ptr<F>(std::make_shared<F>(std::forward<Args>(args)...));
        }
        ops_ = OpsFor<F>();
    }

    template <class T, class M>
    static Delegate BindMember(T* target, M method) {
        // 16 is the size of method_, which receives the bytes below. With 8-byte pointers, Call
        // then takes at most 8 + 16 = 24 bytes and fits the 32 inline ones.
        static_assert(sizeof(M) <= 16, "member function pointer too large");
        Delegate d;
        // A null target or method gives an empty delegate, which MulticastDelegate::Add ignores.
        if (!target || !method) return d;
        d.kind_ = Kind::Member;
        d.target_ = target;
        d.methodType_ = &typeid(M);
        // method_ starts zeroed, so bytes beyond a shorter pointer are equal in every binding and
        // whole arrays can be compared.
        std::memcpy(d.method_.data(), &method, sizeof(M));
        struct Call {
            T* target;
            M method;
            R operator()(A... args) const { return (target->*method)(std::forward<A>(args)...); }
        };
        d.template Emplace<Call>(Call{target, method});
        return d;
    }

    // Overwrites the storage without destroying anything, so this delegate must be new or just
    // Reset. An empty source has no ops_ and nothing to copy.
    void CopyFrom(const Delegate& other) {
        kind_ = other.kind_;
        target_ = other.target_;
        method_ = other.method_;
        methodType_ = other.methodType_;
        id_ = other.id_;
        ops_ = other.ops_;
        if (ops_) ops_->copy(Storage(), other.Storage());
    }

    void Reset() {
        if (ops_) ops_->destroy(Storage());
        // Clearing ops_ keeps a later Reset or the destructor from destroying the callable twice.
        ops_ = nullptr;
        kind_ = Kind::Empty;
    }

    void* Storage() { return storage_; }
    const void* Storage() const { return storage_; }

    alignas(std::max_align_t) unsigned char storage_[kInline];
    const Ops* ops_ = nullptr;
    Kind kind_ = Kind::Empty;
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    const std::type_info* methodType_ = &typeid(void);
    uint64_t id_ = 0;
};

template <class Signature>
class MulticastDelegate;

// An invocation list: Add appends, Remove takes out the last equal entry, and Invoke calls the list
// as it stood when the call began (changes made during a dispatch count from the next one). An
// exception from a handler stops that dispatch and reaches the caller.
template <class R, class... A>
class MulticastDelegate<R(A...)> {
public:
    using Handler = Delegate<R(A...)>;

    void Add(Handler handler) {
        // Empty handlers are dropped here, so Invoke never meets one that would throw
        // std::bad_function_call.
        if (!handler) return;
        Mutable().push_back(std::move(handler));
    }

    bool Remove(const Handler& handler) {
        if (!list_) return false;
        // Searching from the back turns [A, B, A] minus A into [A, B]. The index found stays valid
        // after Mutable, since a copied list has the same order.
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == handler) {
                auto& list = Mutable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    void RemoveAllOf(const void* target) {
        if (!list_) return;
        // Functions and lambdas have a null Target(), so a non-null target matches member bindings
        // only.
        std::erase_if(Mutable(), [target](const Handler& h) { return h.Target() == target; });
    }

    bool Contains(const Handler& handler) const {
        if (!list_) return false;
        for (const Handler& h : *list_)
            if (h == handler) return true;
        return false;
    }

    void Clear() {
        if (list_) Mutable().clear();
    }
    size_t Count() const { return list_ ? list_->size() : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(A... args) const {
        if (!list_ || list_->empty()) return;
        // Holding the snapshot makes any change during the dispatch copy the list first.
        std::shared_ptr<std::vector<Handler>> snapshot = list_;
        // The arguments are passed on without forwarding: a by-value argument moved into the first
        // handler would reach the next one emptied.
        for (const Handler& h : *snapshot) h(args...);
    }
    void operator()(A... args) const { Invoke(std::forward<A>(args)...); }

    MulticastDelegate& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    MulticastDelegate& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }

private:
    std::vector<Handler>& Mutable() {
        if (!list_) {
            list_ = std::make_shared<std::vector<Handler>>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<std::vector<Handler>>(*list_);
        }
        return *list_;
    }

    std::shared_ptr<std::vector<Handler>> list_;
};

}  // namespace engine
