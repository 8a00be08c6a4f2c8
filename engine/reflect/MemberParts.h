#pragma once

#include "engine/reflect/Any.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
class RefBase;
struct FieldInfo;
struct MethodInfo;
struct Tag;
template <class Signature>
class Delegate;

namespace detail {

// A pointer to a data member of any class, kept as its bytes: a field is then described by plain
// function pointers of its class and type, and what turns them into a FieldInfo is compiled once
// here instead of in every class's registration.
struct ErasedMember {
    alignas(std::ptrdiff_t) unsigned char bytes[sizeof(std::ptrdiff_t)];
};

template <class T, class M>
ErasedMember Erase(M T::*member) {
    static_assert(sizeof(member) == sizeof(ErasedMember::bytes));
    ErasedMember erased;
    std::memcpy(erased.bytes, &member, sizeof(member));
    return erased;
}

template <class T, class M>
M T::*Restore(const ErasedMember& erased) {
    M T::*member = nullptr;
    std::memcpy(&member, erased.bytes, sizeof(member));
    return member;
}

// A pointer to a member function, kept as its bytes the same way.
struct ErasedMethod {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)];
};

template <class Pointer>
ErasedMethod EraseMethod(Pointer method) {
    static_assert(sizeof(method) == sizeof(ErasedMethod::bytes));
    ErasedMethod erased;
    std::memcpy(erased.bytes, &method, sizeof(method));
    return erased;
}

template <class Pointer>
Pointer RestoreMethod(const ErasedMethod& erased) {
    Pointer method = nullptr;
    std::memcpy(&method, erased.bytes, sizeof(method));
    return method;
}

// What a field is made of; the accessors a member's type has no use for stay null.
struct FieldParts {
    ErasedMember member;
    std::type_index type = typeid(void);
    Any (*get)(const ErasedMember&, const void*) = nullptr;
    void (*set)(const ErasedMember&, void*, const Any&) = nullptr;
    void (*visitRefs)(const ErasedMember&, void*, const std::function<void(RefBase&)>&) = nullptr;
    void (*moveIn)(const ErasedMember&, void*, void*) = nullptr;
    std::optional<std::type_index> pointee;
    const void* (*pointeeGet)(const ErasedMember&, const void*) = nullptr;
    void (*pointeeSet)(const ErasedMember&, void*, const std::shared_ptr<void>&, void*) = nullptr;
    std::optional<std::type_index> refTarget;
    bool refList = false;
    void (*refAssign)(const ErasedMember&, void*, const std::vector<Object*>&) = nullptr;
};

// What a method callable by name is made of.
struct MethodParts {
    ErasedMethod method;
    std::optional<std::type_index> argumentType;
    Any (*invoke)(const ErasedMethod&, void*, const Any*) = nullptr;
    Delegate<void()> (*bindAction)(const ErasedMethod&, void*) = nullptr;
};

void AddField(std::vector<FieldInfo>& fields, std::string name, std::initializer_list<Tag> tags,
              const FieldParts& parts);
void AddMethod(std::vector<MethodInfo>& methods, std::string name, std::initializer_list<Tag> tags,
               const MethodParts& parts);

}  // namespace detail
}  // namespace engine
