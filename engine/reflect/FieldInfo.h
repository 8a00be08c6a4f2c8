#pragma once

#include "engine/object/RefBase.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class RefBase;
class Object;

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

}  // namespace engine
