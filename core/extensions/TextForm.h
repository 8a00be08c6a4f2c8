#pragma once

#include "engine/reflect/Any.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/TypeTraits.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace core_detail {

using engine::IsOptional;

// Whether a value stands for a C# null: an empty optional, a null pointer or handle.
template <class T>
bool IsNull(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (std::is_pointer_v<T> || std::is_same_v<T, std::nullptr_t>) {
        return value == nullptr;
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else {
        return false;
    }
}

// The text form of a boxed value: numbers, booleans, texts, characters, decimals and dates as
// below; any other value gives its class's full name (what C#'s ToString gives a class that does
// not override it); empty gives ifNull.
std::string AnyText(const engine::Any& value, const std::string& ifNull);

// A value's own to-text form (numbers as the runtime writes them, "True"/"False", texts as they
// are); a null value gives `ifNull`. Other types need a ToString() member.
template <class T>
std::string TextOf(const T& value, const std::string& ifNull) {
    if constexpr (std::is_same_v<T, engine::Any>) {
        return AnyText(value, ifNull);
    } else if (IsNull(value)) {
        return ifNull;
    } else if constexpr (IsOptional<T>::value) {
        return TextOf(*value, ifNull);
    } else if constexpr (std::is_pointer_v<T> && !std::is_same_v<std::remove_cv_t<std::remove_pointer_t<T>>, char>) {
        return TextOf(*value, ifNull);
    } else if constexpr (std::is_constructible_v<engine::FormatArg, const T&>) {
        return engine::FormatArg(value).Format({}, engine::FloatFormatting::Current);
    } else {
        return value.ToString();
    }
}

}  // namespace core_detail
