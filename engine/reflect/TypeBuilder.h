#pragma once

#include "engine/object/RefBase.h"
#include "engine/reflect/EnumBuilder.h"  // what ENGINE_ENUM expands to
#include "engine/reflect/MemberParts.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/TypeTraits.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <type_traits>

// The builder knows scene objects (Object, Component, GameObject, Ref) by their declarations only:
// the scene layer defines what it calls of them, so reflection includes none of its headers.

namespace engine {

template <class T>
class Ref;

namespace detail {

using engine::IsVector;

// A value record that holds references lists them itself, so that copies of its owner
// (Instantiate) remap them too: void VisitRefs(const std::function<void(RefBase&)>&).
template <class R>
concept ListsRefs = requires(R& record, const std::function<void(RefBase&)>& visit) { record.VisitRefs(visit); };

template <class M>
constexpr bool HoldsRefs() {
    if constexpr (std::is_base_of_v<RefBase, M> || ListsRefs<M>) {
        return true;
    } else if constexpr (IsVector<M>::value) {
        return std::is_base_of_v<RefBase, typename M::value_type> || ListsRefs<typename M::value_type>;
    }
    return false;
}

template <class M>
void VisitRefsOf([[maybe_unused]] M& member, [[maybe_unused]] const std::function<void(RefBase&)>& visit) {
    if constexpr (std::is_base_of_v<RefBase, M>) {
        visit(member);
    } else if constexpr (ListsRefs<M>) {
        member.VisitRefs(visit);
    } else if constexpr (IsVector<M>::value) {
        for (auto& element : member) {
            if constexpr (ListsRefs<typename M::value_type>)
                element.VisitRefs(visit);
            else
                visit(element);
        }
    }
}

template <class... Args>
struct FirstArgument {
    using type = void;
};
template <class First>
struct FirstArgument<First> {
    using type = std::decay_t<First>;
};

template <class T>
struct RefPointee {
    using type = void;
};
template <class R>
struct RefPointee<Ref<R>> {
    using type = R;
};
template <class R, class A>
struct RefPointee<std::vector<Ref<R>, A>> {
    using type = R;
};

template <class T>
struct SharedPointee {
    using type = void;
};
template <class E>
struct SharedPointee<std::shared_ptr<E>> {
    using type = E;
};
// A field that refers to a shared object without keeping it: two objects that refer to each other
// hold one side this way, so the pair is released with its owner.
template <class E>
struct SharedPointee<std::weak_ptr<E>> {
    using type = E;
};

template <class T>
Any ToAny(T&& value) {
    return Any(std::forward<T>(value));
}

template <class T, class M>
Any GetMember(const ErasedMember& member, const void* o) {
    return Any(static_cast<const T*>(o)->*Restore<T, M>(member));
}

template <class T, class M>
void SetMember(const ErasedMember& member, void* o, const Any& value) {
    static_cast<T*>(o)->*Restore<T, M>(member) = value.As<M>();
}

template <class T, class M>
void MoveIntoMember(const ErasedMember& member, void* o, void* value) {
    static_cast<T*>(o)->*Restore<T, M>(member) = std::move(*static_cast<M*>(value));
}

template <class T, class M>
void VisitMemberRefs(const ErasedMember& member, void* o, const std::function<void(RefBase&)>& visit) {
    VisitRefsOf(static_cast<T*>(o)->*Restore<T, M>(member), visit);
}

template <class T, class M, class R>
void AssignMemberRefs(const ErasedMember& member, void* o, const std::vector<Object*>& targets) {
    M& held = static_cast<T*>(o)->*Restore<T, M>(member);
    if constexpr (IsVector<M>::value) {
        held.assign(targets.size(), Ref<R>());
        for (size_t i = 0; i < targets.size(); ++i) held[i].SetObject(targets[i]);
    } else {
        held = Ref<R>();
        if (!targets.empty()) held.SetObject(targets.front());
    }
}

template <class T, class M, class E>
const void* MemberPointee(const ErasedMember& member, const void* o) {
    const M& held = static_cast<const T*>(o)->*Restore<T, M>(member);
    if constexpr (std::is_same_v<M, std::weak_ptr<E>>)
        return held.lock().get();
    else
        return held.get();
}

template <class Self, class Pointer, class R>
Any InvokeMethod(const ErasedMethod& erased, void* o, const Any*) {
    Self* self = static_cast<Self*>(o);
    if constexpr (std::is_void_v<R>) {
        (self->*RestoreMethod<Pointer>(erased))();
        return Any();
    } else {
        return ToAny((self->*RestoreMethod<Pointer>(erased))());
    }
}

template <class Self, class Pointer, class R, class P>
Any InvokeMethodWith(const ErasedMethod& erased, void* o, const Any* argument) {
    Self* self = static_cast<Self*>(o);
    const Pointer method = RestoreMethod<Pointer>(erased);
    if constexpr (std::is_same_v<P, Any>) {
        static const Any none;
        const Any& value = argument ? *argument : none;
        if constexpr (std::is_void_v<R>) {
            (self->*method)(value);
            return Any();
        } else {
            return ToAny((self->*method)(value));
        }
    } else {
        if (!argument) throw BadAnyCast("method expects an argument");
        const P& value = argument->As<P>();
        if constexpr (std::is_void_v<R>) {
            (self->*method)(value);
            return Any();
        } else {
            return ToAny((self->*method)(value));
        }
    }
}

template <class Self, class Pointer>
Delegate<void()> BindMethodAction(const ErasedMethod& erased, void* o) {
    return Delegate<void()>::Bind(static_cast<Self*>(o), RestoreMethod<Pointer>(erased));
}

template <class T, class M, class E>
void SetMemberPointee(const ErasedMember& member, void* o, const std::shared_ptr<void>& owner, void* pointee) {
    static_cast<T*>(o)->*Restore<T, M>(member) = std::shared_ptr<E>(owner, static_cast<E*>(pointee));
}

}  // namespace detail

// Fills one class's registry entry; used through ENGINE_TYPE beside the class.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::string fullName) : info_(TypeRegistry::Add(std::move(fullName), typeid(T))) {
        // Scene objects are made by their owners, never as free shared values.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            if constexpr (!std::is_base_of_v<Object, T>)
                info_.factory_ = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        }
        if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>) {
            if constexpr (!std::is_base_of_v<Object, T>)
                info_.copier_ = [](const void* source) {
                    return std::static_pointer_cast<void>(std::make_shared<T>(*static_cast<const T*>(source)));
                };
        }
        if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>) {
            if constexpr (std::is_default_constructible_v<T>) {
                info_.addTo_ = [](GameObject& owner) { return AttachComponentTo(owner, std::make_unique<T>()); };
            }
            if constexpr (std::is_copy_constructible_v<T>) {
                info_.cloneTo_ = [](const Component& source, GameObject& owner) {
                    return AttachComponentTo(owner, std::make_unique<T>(static_cast<const T&>(source)));
                };
            }
        }
    }

    // The primary base class (registered beside its own class).
    template <class B>
    TypeBuilder& Base() {
        static_assert(std::is_base_of_v<B, T>);
        info_.primaryBase_ = std::type_index(typeid(B));
        info_.bases_.insert(info_.bases_.begin(), {typeid(B), &UpcastTo<B>});
        return *this;
    }

    // An interface the class implements, so that it can be created and seen as one.
    template <class I>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<I, T>);
        info_.bases_.push_back({typeid(I), &UpcastTo<I>});
        return *this;
    }

    template <class M>
    TypeBuilder& Field(std::string name, M T::*member, std::initializer_list<Tag> tags = {}) {
        detail::FieldParts parts;
        parts.member = detail::Erase(member);
        parts.type = typeid(M);
        parts.get = &detail::GetMember<T, M>;
        parts.set = &detail::SetMember<T, M>;
        if constexpr (detail::HoldsRefs<M>()) parts.visitRefs = &detail::VisitMemberRefs<T, M>;
        using R = typename detail::RefPointee<M>::type;
        if constexpr (!std::is_void_v<R>) {
            parts.refTarget = std::type_index(typeid(R));
            parts.refList = detail::IsVector<M>::value;
            parts.refAssign = &detail::AssignMemberRefs<T, M, R>;
        }
        if constexpr (std::is_move_assignable_v<M>) parts.moveIn = &detail::MoveIntoMember<T, M>;
        using E = typename detail::SharedPointee<M>::type;
        if constexpr (!std::is_void_v<E>) {
            parts.pointee = std::type_index(typeid(E));
            parts.pointeeGet = &detail::MemberPointee<T, M, E>;
            parts.pointeeSet = &detail::SetMemberPointee<T, M, E>;
        }
        detail::AddField(info_.fields_, std::move(name), tags, parts);
        last_ = Last::Field;
        return *this;
    }

    // A field read and written through accessors.
    template <class V>
    TypeBuilder& Property(std::string name, V (T::*getter)() const, void (T::*setter)(V),
                          std::initializer_list<Tag> tags = {}) {
        using D = std::decay_t<V>;
        FieldInfo field;
        field.name = std::move(name);
        field.type = typeid(D);
        field.tags = tags;
        field.getter = [getter](const void* o) { return Any(D((static_cast<const T*>(o)->*getter)())); };
        field.setter = [setter](void* o, const Any& value) { (static_cast<T*>(o)->*setter)(value.As<D>()); };
        field.moveIn = [setter](void* o, void* value) {
            (static_cast<T*>(o)->*setter)(std::move(*static_cast<D*>(value)));
        };
        info_.fields_.push_back(std::move(field));
        last_ = Last::Field;
        return *this;
    }

    template <class R, class... Args>
    TypeBuilder& Method(std::string name, R (T::*method)(Args...), std::initializer_list<Tag> tags = {}) {
        return AddMethod<T, R, Args...>(std::move(name), tags, method);
    }
    template <class R, class... Args>
    TypeBuilder& Method(std::string name, R (T::*method)(Args...) const, std::initializer_list<Tag> tags = {}) {
        return AddMethod<const T, R, Args...>(std::move(name), tags, method);
    }

    // The visibility of the field or method added last (members are public unless marked).
    TypeBuilder& Protected() { return SetLastAccess(Access::Protected); }
    TypeBuilder& Private() { return SetLastAccess(Access::Private); }

private:
    enum class Last : uint8_t { None, Field, Method };

    TypeBuilder& SetLastAccess(Access access) {
        if (last_ == Last::Field) info_.fields_.back().access = access;
        if (last_ == Last::Method) info_.methods_.back().access = access;
        return *this;
    }

    template <class B>
    static void* UpcastTo(void* object) {
        return static_cast<B*>(static_cast<T*>(object));
    }

    // Self is T or const T, as the method is.
    template <class Self, class R, class... Args, class Pointer>
    TypeBuilder& AddMethod(std::string name, std::initializer_list<Tag> tags, Pointer method) {
        static_assert(sizeof...(Args) <= 1, "methods callable by name take nothing or one argument");
        detail::MethodParts parts;
        parts.method = detail::EraseMethod(method);
        if constexpr (sizeof...(Args) == 0) {
            parts.invoke = &detail::InvokeMethod<Self, Pointer, R>;
            if constexpr (std::is_void_v<R>) parts.bindAction = &detail::BindMethodAction<Self, Pointer>;
        } else {
            using P = typename detail::FirstArgument<Args...>::type;
            parts.argumentType = std::type_index(typeid(P));
            parts.invoke = &detail::InvokeMethodWith<Self, Pointer, R, P>;
        }
        detail::AddMethod(info_.methods_, std::move(name), tags, parts);
        last_ = Last::Method;
        return *this;
    }

    TypeInfo& info_;
    Last last_ = Last::None;
};

}  // namespace engine

#define ENGINE_REFLECT_CAT2(a, b) a##b
#define ENGINE_REFLECT_CAT(a, b) ENGINE_REFLECT_CAT2(a, b)

// ENGINE_TYPE(Ns::Class, "Ns.Class") { type.Base<B>().Field("x", &Ns::Class::x); }
// Put it in the class's source file, at namespace scope.
#define ENGINE_TYPE(Class, FullName) ENGINE_TYPE_IMPL(Class, FullName, __COUNTER__)
#define ENGINE_TYPE_IMPL(Class, FullName, N)                                                  \
    static void ENGINE_REFLECT_CAT(engine_describe_, N)(::engine::TypeBuilder<Class> & type); \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CAT(engine_registered_, N) = [] {       \
        ::engine::TypeBuilder<Class> builder(FullName);                                       \
        ENGINE_REFLECT_CAT(engine_describe_, N)(builder);                                     \
        return true;                                                                          \
    }();                                                                                      \
    static void ENGINE_REFLECT_CAT(engine_describe_, N)([[maybe_unused]] ::engine::TypeBuilder<Class> & type)

// ENGINE_ENUM(Ns::Kind, "Ns.Kind", {{0, "A"}, {1, "B"}});
#define ENGINE_ENUM(Enum, FullName, ...)                                                               \
    [[maybe_unused]] static const ::engine::EnumBuilder ENGINE_REFLECT_CAT(engine_enum_, __COUNTER__)( \
        FullName, std::type_identity<Enum>{}, std::vector<std::pair<int64_t, std::string>> __VA_ARGS__)

// ENGINE_ENUM_DESCRIPTIONS(Ns::Kind, {{0, "First kind"}}); after the enum's ENGINE_ENUM, in the same file.
#define ENGINE_ENUM_DESCRIPTIONS(Enum, ...)                                                                           \
    [[maybe_unused]] static const bool ENGINE_REFLECT_CAT(engine_enum_descriptions_, __COUNTER__) = [] {              \
        ::engine::TypeRegistry::DescribeEnum(typeid(Enum), std::vector<std::pair<int64_t, std::string>> __VA_ARGS__); \
        return true;                                                                                                  \
    }()
