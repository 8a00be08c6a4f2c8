#pragma once

#include "engine/reflect/TypeRegistry.h"

#include <cstdint>
#include <string>

// The mapper's member annotations, written as type-registry tags on a field:
//   type.Field("id", &Row::id, {JsonNameAttribute(0)}).Field("rid", &Row::rid, {JsonIgnoreAttribute()});
// A type-level JsonArrayAttribute has no field to sit on: JsonMapper::SetClassAsArray<T>(true).

struct JsonNameAttribute {
    static constexpr const char* kTag = "json-name";
    explicit JsonNameAttribute(std::string alias) : AliasName(std::move(alias)) {}
    explicit JsonNameAttribute(const char* alias) : AliasName(alias) {}
    explicit JsonNameAttribute(int32_t position) : AliasName(std::to_string(position)) {}
    operator engine::Tag() const { return engine::Tag(kTag, AliasName); }
    std::string AliasName;
};

struct JsonIgnoreAttribute {
    static constexpr const char* kTag = "json-ignore";
    explicit JsonIgnoreAttribute(bool ignore = true) : Ignored(ignore) {}
    operator engine::Tag() const { return engine::Tag(kTag, Ignored ? "true" : "false"); }
    bool Ignored;
};

struct JsonArrayAttribute {
    static constexpr const char* kTag = "json-array";
    explicit JsonArrayAttribute(bool asArray = true) : AsArray(asArray) {}
    operator engine::Tag() const { return engine::Tag(kTag, AsArray ? "true" : "false"); }
    bool AsArray;
};

// The record's method of that name (registered with Method, taking a Json or an Any) receives
// the member's node when reading.
struct JsonCustomAttribute {
    static constexpr const char* kTag = "json-custom";
    explicit JsonCustomAttribute(std::string methodName) : MethodName(std::move(methodName)) {}
    operator engine::Tag() const { return engine::Tag(kTag, MethodName); }
    std::string MethodName;
};

// Reading converts the member's node to this registered type (its full name) instead of the
// member's own; the member must hold a std::shared_ptr to a base of it.
struct JsonMappingAttribute {
    static constexpr const char* kTag = "json-mapping";
    explicit JsonMappingAttribute(std::string typeName) : TypeName(std::move(typeName)) {}
    operator engine::Tag() const { return engine::Tag(kTag, TypeName); }
    // The registered type of that name; nullptr when there is none.
    const engine::TypeInfo* Type() const { return engine::TypeRegistry::Find(TypeName); }
    std::string TypeName;
};
