#pragma once

// Values of nlohmann JSON read into typed members without a silent change: an integer member
// takes an integer within its type's range, or a floating-point number that is one exactly (1e3,
// 7.0); a float member a number within float's range. Anything else (out of range, a fraction for
// an integer, a boolean or text for a number) is a wrong type, raised as nlohmann's type_error,
// rather than a wrapped, truncated or undefined value. Lists, nullable members and dictionaries
// are read element by element under the same rule; every other type reads through its own mapping.

#include "engine/runtime/OrderedMap.h"
#include "engine/runtime/TypeTraits.h"

// Every reader is a template on the JSON type: its users bring the library.
#include <nlohmann/json_fwd.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::checkedjson {

namespace detail {

using engine::IsOptional;
using engine::IsVector;
template <class T>
struct IsTextMap : std::false_type {};
template <class V>
struct IsTextMap<engine::OrderedMap<std::string, V>> : std::true_type {
    using Value = V;
};

}  // namespace detail

template <class Json>
[[noreturn]] void WrongNumber(const Json& j, const char* wanted) {
    throw Json::type_error::create(302,
                                   std::string("type must be ") + wanted + ", but is " +
                                       (j.is_number() ? "the number " + j.dump() : std::string(j.type_name())),
                                   &j);
}

template <class I, class Json>
I ReadInteger(const Json& j) {
    constexpr const char* kWanted = "an integer in the member's range";
    if (j.is_number_unsigned()) {
        const auto value = j.template get<uint64_t>();
        if (!std::in_range<I>(value)) WrongNumber(j, kWanted);
        return static_cast<I>(value);
    }
    if (j.is_number_integer()) {
        const auto value = j.template get<int64_t>();
        if (!std::in_range<I>(value)) WrongNumber(j, kWanted);
        return static_cast<I>(value);
    }
    if (j.is_number_float()) {
        const double value = j.template get<double>();
        // Every value of I lies in [low, high); both bounds are powers of two, exact as doubles.
        const double high = std::ldexp(1.0, std::numeric_limits<I>::digits);
        const double low = std::is_signed_v<I> ? -high : 0.0;
        if (!(value >= low && value < high) || std::trunc(value) != value) WrongNumber(j, kWanted);
        return static_cast<I>(value);
    }
    WrongNumber(j, "number");
}

template <class F, class Json>
F ReadFloating(const Json& j) {
    if (!j.is_number()) WrongNumber(j, "number");
    const double value = j.template get<double>();
    if constexpr (std::is_same_v<F, float>)
        if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
            WrongNumber(j, "a number in the range of float");
    return static_cast<F>(value);
}

template <class Json, class M>
void ReadValue(const Json& j, M& member) {
    if constexpr (std::is_same_v<M, bool>) {
        j.get_to(member);
    } else if constexpr (std::is_integral_v<M>) {
        member = ReadInteger<M>(j);
    } else if constexpr (std::is_floating_point_v<M>) {
        member = ReadFloating<M>(j);
    } else if constexpr (detail::IsOptional<M>::value) {
        if (j.is_null()) {
            member.reset();
        } else {
            typename M::value_type value{};
            ReadValue(j, value);
            member = std::move(value);
        }
    } else if constexpr (detail::IsVector<M>::value) {
        if (!j.is_array())
            throw Json::type_error::create(302, "type must be array, but is " + std::string(j.type_name()), &j);
        M values;
        values.reserve(j.size());
        for (const Json& item : j) {
            typename M::value_type value{};
            ReadValue(item, value);
            values.push_back(std::move(value));
        }
        member = std::move(values);
    } else if constexpr (detail::IsTextMap<M>::value) {
        if (!j.is_object()) throw Json::type_error::create(302, "a dictionary must be a JSON object", &j);
        M map;
        for (const auto& [key, item] : j.items()) {
            typename detail::IsTextMap<M>::Value value{};
            ReadValue(item, value);
            map.Set(key, std::move(value));
        }
        member = std::move(map);
    } else {
        j.get_to(member);
    }
}

// The value as T, read as above.
template <class T, class Json>
T Read(const Json& j) {
    T value{};
    ReadValue(j, value);
    return value;
}

}  // namespace engine::checkedjson
