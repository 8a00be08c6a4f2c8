#pragma once

#include "engine/reflect/Any.h"
#include "engine/reflect/Delegate.h"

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

// The visibility a member had where it was declared. Readers that follow inheritance rules (the
// injection container, the string bus) skip a base class's private members.
enum class Access : uint8_t { Public, Protected, Private };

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
    Access access = Access::Public;
    // Moves the value *static_cast<M*>(value) into the field, M being the field's type (no boxing).
    std::function<void(void*, void*)> moveIn;
    // For a field holding std::shared_ptr<E>: typeid(E), the raw E* it holds, and a store of an E*
    // that shares ownership with `owner`.
    std::optional<std::type_index> pointee;
    std::function<const void*(const void*)> pointeeGet;
    std::function<void(void*, const std::shared_ptr<void>& owner, void*)> pointeeSet;
    // For a field holding Ref<R> or std::vector<Ref<R>>: typeid(R), whether it is a list, and a store
    // of objects into it (a list takes them all, a single handle the first or null; an object that is
    // not an R becomes a null handle).
    std::optional<std::type_index> refTarget;
    bool refList = false;
    std::function<void(void*, const std::vector<Object*>&)> refAssign;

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
    Access access = Access::Public;
    // Set for methods that take nothing and return nothing: a delegate bound to the object, equal to
    // Delegate<void()>::Bind(object, &Class::Method).
    std::function<Delegate<void()>(void*)> bindAction;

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
    // The methods of that name, own first, then the bases', each taking a pointer to this type.
    // Looked up in an index built once; the list lives as long as the registry.
    const std::vector<const MethodInfo*>& FindMethods(std::string_view name) const;
    const std::vector<MethodInfo>& AllMethods() const;
    // The methods this class declares itself, in declaration order.
    const std::vector<MethodInfo>& Methods() const { return methods_; }

    bool CanCreate() const { return static_cast<bool>(factory_); }
    std::shared_ptr<void> Create() const { return factory_ ? factory_() : nullptr; }
    // A copy made with the class's copy constructor; `object` points to an object of this type.
    bool CanCopy() const { return static_cast<bool>(copier_); }
    std::shared_ptr<void> Copy(const void* object) const { return copier_ && object ? copier_(object) : nullptr; }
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
    std::function<std::shared_ptr<void>(const void*)> copier_;
    std::function<Component*(GameObject&)> addTo_;
    std::function<Component*(const Component&, GameObject&)> cloneTo_;

    mutable std::once_flag resolved_;
    mutable std::vector<FieldInfo> allFields_;
    mutable std::vector<MethodInfo> allMethods_;
    struct MethodGroup {
        std::string_view name;  // of the methods in allMethods_
        std::vector<const MethodInfo*> methods;
    };
    mutable std::vector<MethodGroup> methodIndex_;  // by name
};

// Values of one enum type E made from numbers, for readers that set fields of that type.
struct EnumBoxing {
    std::type_index listType = typeid(void);  // std::vector<E>
    int64_t min = 0, max = -1;                // the range of E's underlying type (clamped to int64)
    std::function<Any(int64_t)> box;
    std::function<Any(const std::vector<int64_t>&)> boxList;
};

class EnumInfo {
public:
    EnumInfo(std::string fullName, std::vector<std::pair<int64_t, std::string>> values, EnumBoxing boxing = {})
        : fullName_(std::move(fullName)), values_(std::move(values)), boxing_(std::move(boxing)) {}
    const std::string& FullName() const { return fullName_; }
    const std::vector<std::pair<int64_t, std::string>>& Values() const { return values_; }
    std::optional<std::string> Name(int64_t value) const;
    std::optional<int64_t> Value(std::string_view name) const;
    // The description text given to the member with `value` (a display text, not its name).
    std::optional<std::string> Description(int64_t value) const;
    // Whether Box and BoxList can make values of the exact enum type (registered with ENGINE_ENUM).
    bool CanBox() const { return static_cast<bool>(boxing_.box); }
    bool InRange(int64_t value) const { return value >= boxing_.min && value <= boxing_.max; }
    // An Any holding E (or std::vector<E>) with these numbers; check InRange first.
    Any Box(int64_t value) const { return boxing_.box(value); }
    Any BoxList(const std::vector<int64_t>& values) const { return boxing_.boxList(values); }

private:
    friend class TypeRegistry;

    std::string fullName_;
    std::vector<std::pair<int64_t, std::string>> values_;
    std::vector<std::pair<int64_t, std::string>> descriptions_;
    EnumBoxing boxing_;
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
