#pragma once

#include "engine/reflect/Delegate.h"
#include "engine/reflect/FieldInfo.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;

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

}  // namespace engine
