#pragma once

#include "engine/reflect/TypeRegistry.h"

#include <optional>
#include <string>

namespace ZentIoC {

// The injection tag on a field. In the registry it is the tag "inject" (shared object; the tag's value
// is the scope) or "inject-as-value" (not shared: a value, a value list or a new object).
struct InjectAttribute {
    static constexpr const char* kShared = "inject";
    static constexpr const char* kNotShared = "inject-as-value";

    bool singleton = true;
    std::string scope;

    static engine::Tag Shared(std::string scope = {}) { return engine::Tag(kShared, std::move(scope)); }
    static engine::Tag NotShared() { return engine::Tag(kNotShared); }

    // The attribute a registry tag stands for, or nothing for other tags.
    static std::optional<InjectAttribute> From(const engine::Tag& tag) {
        if (tag.name == kShared) return InjectAttribute{true, tag.value};
        if (tag.name == kNotShared) return InjectAttribute{false, tag.value};
        return std::nullopt;
    }
};

}  // namespace ZentIoC
