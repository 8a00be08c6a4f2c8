#pragma once

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

// Every value of a registered enumeration, in ascending order of value, and the description texts
// of its members.
class CustomEnumExtension {
public:
    template <class E>
    static std::vector<E> ToList() {
        std::vector<E> values;
        if (const engine::EnumInfo* info = engine::TypeRegistry::EnumOf(typeid(E)))
            for (const auto& [value, name] : info->Values()) values.push_back(static_cast<E>(value));
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }

    // The member's description; its name when it has none.
    template <class E>
    static std::string GetEnumDescription(E value) {
        return DescriptionOr(typeid(E), static_cast<int64_t>(value))
            .value_or(NameOf(typeid(E), static_cast<int64_t>(value)));
    }
    // A language's description is its display name and its bundle variant joined by '_'.
    template <class E>
    static std::string GetLanguageDisplay(E value) {
        return LanguagePart(typeid(E), static_cast<int64_t>(value), 0);
    }
    template <class E>
    static std::string GetLanguageBundleVariant(E value) {
        return LanguagePart(typeid(E), static_cast<int64_t>(value), 1);
    }

private:
    static std::optional<std::string> DescriptionOr(const std::type_info& type, int64_t value);
    static std::string NameOf(const std::type_info& type, int64_t value);
    // Part `index` of the description split at '_'; the member's name without a description.
    static std::string LanguagePart(const std::type_info& type, int64_t value, size_t index);
};
