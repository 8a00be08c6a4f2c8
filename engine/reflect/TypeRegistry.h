#pragma once

#include "engine/object/RefBase.h"
#include "engine/reflect/Any.h"
#include "engine/reflect/Delegate.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class RefBase;
class Object;
class Component;
class GameObject;

// Defined by the scene layer (GameObject.cpp): how a registered component class is added to an object.
Component* AttachComponentTo(GameObject& owner, std::unique_ptr<Component> component);

// Classes and enums by full name ("Korvane.Slot.NetworkProxy"). Entries are added during static
// initialisation, beside each class; afterwards the registry is only read.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view fullName);
    static const TypeInfo* Of(std::type_index type);
    template <class T>
    static const TypeInfo* Of() {
        return Of(typeid(T));
    }
    static std::shared_ptr<void> Create(std::string_view fullName);
    // A new object of a registered class, seen as its registered base or interface B.
    template <class B>
    static std::shared_ptr<B> CreateAs(std::string_view fullName) {
        const TypeInfo* type = Find(fullName);
        const TypeInfo* target = Of<B>();
        if (!type || !target) return nullptr;
        std::shared_ptr<void> object = type->Create();
        if (!object) return nullptr;
        void* base = type->Upcast(object.get(), *target);
        if (!base) return nullptr;
        return std::shared_ptr<B>(object, static_cast<B*>(base));
    }

    static const EnumInfo* FindEnum(std::string_view fullName);
    static const EnumInfo* EnumOf(std::type_index type);
    // The enum whose std::vector<E> is `listType`.
    static const EnumInfo* EnumOfList(std::type_index listType);
    template <class E>
    static const EnumInfo* EnumOf() {
        return EnumOf(typeid(E));
    }

    static TypeInfo& Add(std::string fullName, std::type_index type);
    // Gives members of an enum already added their description texts.
    static void DescribeEnum(std::type_index type, std::vector<std::pair<int64_t, std::string>> descriptions);
    static void AddEnum(std::string fullName, std::type_index type, std::vector<std::pair<int64_t, std::string>> values,
                        EnumBoxing boxing = {});
};

// An object seen at its most derived registered class: the accessors of `type` take `object`.
struct TypedObject {
    void* object = nullptr;
    const TypeInfo* type = nullptr;
    explicit operator bool() const { return object && type; }
};

// For a polymorphic T the object's dynamic class when that is registered, else T's own entry.
template <class T>
TypedObject TypedObjectOf(T* object) {
    if (!object) return {};
    using U = std::remove_cv_t<T>;
    U* mutableObject = const_cast<U*>(object);
    if constexpr (std::is_polymorphic_v<U>) {
        if (const TypeInfo* dynamic = TypeRegistry::Of(typeid(*mutableObject)))
            return {dynamic_cast<void*>(mutableObject), dynamic};
    }
    return {static_cast<void*>(mutableObject), TypeRegistry::Of(typeid(U))};
}

template <class T>
bool TypeInfo::IsA() const {
    const TypeInfo* other = TypeRegistry::Of<T>();
    return other && IsA(*other);
}

}  // namespace engine
