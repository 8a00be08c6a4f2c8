#pragma once

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <vector>

// Every value of a registered enumeration, in ascending order of value.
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
};
