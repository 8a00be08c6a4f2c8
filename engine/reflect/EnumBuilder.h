/*
 * Registers an enum with TypeRegistry as a side effect of construction. One constructor passes on
 * names and numbers alone; the other takes the enum type through std::type_identity and adds an
 * EnumBoxing with its range and two functions that build exact values.
 */
#pragma once

#include "engine/reflect/TypeRegistry.h"

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

struct EnumBuilder {
    EnumBuilder(std::string fullName, std::type_index type, std::vector<std::pair<int64_t, std::string>> values) {
        TypeRegistry::AddEnum(std::move(fullName), type, std::move(values));
    }
    // Also records how to make values of E from numbers.
    template <class E>
    EnumBuilder(std::string fullName, std::type_identity<E>, std::vector<std::pair<int64_t, std::string>> values) {
        static_assert(std::is_enum_v<E>);
        using U = std::underlying_type_t<E>;
        EnumBoxing boxing;
        boxing.listType = typeid(std::vector<E>);
        boxing.min = static_cast<int64_t>(std::numeric_limits<U>::min());
        // A uint8_t enum gets the range 0 to 255. A uint64_t maximum does not fit int64_t, so it
        // is clamped to INT64_MAX.
        boxing.max = static_cast<uint64_t>(std::numeric_limits<U>::max()) > static_cast<uint64_t>(INT64_MAX)
                         ? INT64_MAX
                         : static_cast<int64_t>(std::numeric_limits<U>::max());
        // No range check here: for a uint8_t enum 256 would become 0, so callers test the range
        // first.
        boxing.box = [](int64_t value) { return Any(static_cast<E>(static_cast<U>(value))); };
        boxing.boxList = [](const std::vector<int64_t>& values) {
            std::vector<E> list;
            list.reserve(values.size());
            for (int64_t value : values) list.push_back(static_cast<E>(static_cast<U>(value)));
            return Any(std::move(list));
        };
        TypeRegistry::AddEnum(std::move(fullName), typeid(E), std::move(values), std::move(boxing));
    }
};

}  // namespace engine
