#pragma once

#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class RefBase;
class Component;
class GameObject;

struct Tag {
    Tag(std::string tagName, std::string tagValue = {}) : name(std::move(tagName)), value(std::move(tagValue)) {}
    Tag(const char* tagName, const char* tagValue = "") : name(tagName), value(tagValue) {}
    std::string name;
    std::string value;
};

// Pointers handed to the accessors below point to an object of exactly the type whose TypeInfo the
// field or method came from (for a component: dynamic_cast<void*>(component)).
struct FieldInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<Tag> tags;
    std::function<Any(const void*)> getter;
    std::function<void(void*, const Any&)> setter;
    std::function<void(void*, const std::function<void(RefBase&)>&)> refVisitor;

    const Tag* FindTag(std::string_view tag) const;
    bool HasTag(std::string_view tag) const { return FindTag(tag) != nullptr; }
    Any Get(const void* object) const { return getter(object); }
    // Throws BadAnyCast unless the value holds exactly the field's type.
    void Set(void* object, const Any& value) const { setter(object, value); }
    bool HoldsRefs() const { return static_cast<bool>(refVisitor); }
    void VisitRefs(void* object, const std::function<void(RefBase&)>& visit) const {
        if (refVisitor) refVisitor(object, visit);
    }
};

struct MethodInfo {
    std::string name;
    std::vector<Tag> tags;
    // nullopt: takes nothing. typeid(Any): takes any value.
    std::optional<std::type_index> argumentType;
    std::function<Any(void*, const Any*)> invoker;

    const Tag* FindTag(std::string_view tag) const;
    bool HasTag(std::string_view tag) const { return FindTag(tag) != nullptr; }
    bool Accepts(const Any* argument) const;
    Any Invoke(void* object, const Any* argument = nullptr) const { return invoker(object, argument); }
};

class TypeInfo {
public:
    TypeInfo(std::string fullName, std::type_index type) : fullName_(std::move(fullName)), type_(type) {}

    const std::string& FullName() const { return fullName_; }
    std::type_index CppType() const { return type_; }
    const TypeInfo* Base() const;
    bool IsA(const TypeInfo& other) const;
    template <class T>
    bool IsA() const;

    const std::vector<FieldInfo>& Fields() const { return fields_; }
    // Base classes' fields first, each taking a pointer to this type.
    const std::vector<FieldInfo>& AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;
    // Own methods first, then the bases', each taking a pointer to this type.
    std::vector<const MethodInfo*> FindMethods(std::string_view name) const;
    const std::vector<MethodInfo>& AllMethods() const;

    bool CanCreate() const { return static_cast<bool>(factory_); }
    std::shared_ptr<void> Create() const { return factory_ ? factory_() : nullptr; }
    void* Upcast(void* object, const TypeInfo& to) const;

    bool IsComponent() const { return static_cast<bool>(addTo_); }
    Component* AddTo(GameObject& owner) const { return addTo_ ? addTo_(owner) : nullptr; }
    Component* CloneTo(const Component& source, GameObject& owner) const {
        return cloneTo_ ? cloneTo_(source, owner) : nullptr;
    }

private:
    template <class T>
    friend class TypeBuilder;

    struct BaseLink {
        std::type_index type;
        void* (*upcast)(void*);
    };

    void Resolve() const;

    std::string fullName_;
    std::type_index type_;
    std::optional<std::type_index> primaryBase_;
    std::vector<BaseLink> bases_;  // the primary base first, then interfaces
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::function<std::shared_ptr<void>()> factory_;
    std::function<Component*(GameObject&)> addTo_;
    std::function<Component*(const Component&, GameObject&)> cloneTo_;

    mutable std::once_flag resolved_;
    mutable std::vector<FieldInfo> allFields_;
    mutable std::vector<MethodInfo> allMethods_;
};

class EnumInfo {
public:
    EnumInfo(std::string fullName, std::vector<std::pair<int64_t, std::string>> values)
        : fullName_(std::move(fullName)), values_(std::move(values)) {}
    const std::string& FullName() const { return fullName_; }
    const std::vector<std::pair<int64_t, std::string>>& Values() const { return values_; }
    std::optional<std::string> Name(int64_t value) const;
    std::optional<int64_t> Value(std::string_view name) const;

private:
    std::string fullName_;
    std::vector<std::pair<int64_t, std::string>> values_;
};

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
    template <class E>
    static const EnumInfo* EnumOf() {
        return EnumOf(typeid(E));
    }

    static TypeInfo& Add(std::string fullName, std::type_index type);
    static void AddEnum(std::string fullName, std::type_index type, std::vector<std::pair<int64_t, std::string>> values);
};

template <class T>
bool TypeInfo::IsA() const {
    const TypeInfo* other = TypeRegistry::Of<T>();
    return other && IsA(*other);
}

}  // namespace engine
