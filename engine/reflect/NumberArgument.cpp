/*
 * Converts boxed numbers between the types in NumberTypes and describes them as text. Convert
 * first reads the value into a Widest, then builds the target type from it; integer targets refuse
 * a value they cannot hold exactly, while floating-point targets may round. A source or target
 * outside the list gives nullopt.
 */
#include "engine/reflect/NumberArgument.h"

#include "engine/reflect/TypeNames.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <type_traits>

namespace engine {

namespace {

using NumberTypes = std::tuple<int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t, int64_t, uint64_t, float, double>;

// The boxed number read as the widest type of its kind, kept apart so that a 64-bit integer
// never passes through a double on its way to another integer type.
struct Widest {
    bool integral = false;
    bool negative = false;
    uint64_t magnitude = 0;  // integral values: the absolute value
    long double real = 0;    // every value
};

template <class T>
bool Read(const Any& value, Widest& out) {
    const T* number = value.TryAs<T>();
    if (!number) return false;
    out.real = static_cast<long double>(*number);
    if constexpr (std::is_integral_v<T>) {
        out.integral = true;
        if constexpr (std::is_signed_v<T>) {
            out.negative = *number < 0;
            // Adding 1 before negating avoids overflow at the lowest int64_t, whose absolute value
            // has no int64_t form. For -128: -(-128 + 1) is 127, plus 1 is 128.
            out.magnitude = out.negative ? static_cast<uint64_t>(-(static_cast<int64_t>(*number) + 1)) + 1
                                         : static_cast<uint64_t>(*number);
        } else {
            out.magnitude = static_cast<uint64_t>(*number);
        }
    }
    return true;
}

std::optional<Widest> ReadNumber(const Any& value) {
    Widest out;
    const bool read =
        std::apply([&](auto... types) { return (Read<decltype(types)>(value, out) || ...); }, NumberTypes{});
    if (!read) return std::nullopt;
    return out;
}

template <class T>
std::optional<Any> ToInteger(const Widest& number) {
    uint64_t magnitude = number.magnitude;
    bool negative = number.negative;
    if (!number.integral) {
        // Infinities, NaN and fractions such as 2.5 have no integer form, so they are refused
        // instead of rounded.
        if (!std::isfinite(number.real) || std::trunc(number.real) != number.real) return std::nullopt;
        // The bound is 2^64; from there on the cast to uint64_t below would be undefined.
        if (std::fabs(number.real) >= 18446744073709551616.0L) return std::nullopt;
        negative = number.real < 0;
        magnitude = static_cast<uint64_t>(std::fabs(number.real));
    }
    if (negative) {
        if constexpr (std::is_unsigned_v<T>) {
            if (magnitude != 0) return std::nullopt;
            return Any(T{0});
        } else {
            // The negative side reaches one further than the positive: 128 for int8_t. A negative
            // number has a magnitude of at least 1, so magnitude - 1 cannot wrap, and 128 becomes
            // -127 - 1 = -128 without overflow.
            const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + 1;
            if (magnitude > limit) return std::nullopt;
            return Any(static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1));
        }
    }
    // 300 is refused for uint8_t, 255 passes.
    if (magnitude > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
    return Any(static_cast<T>(magnitude));
}

template <class T>
std::optional<Any> To(const Widest& number) {
    if constexpr (std::is_floating_point_v<T>)
        return Any(static_cast<T>(number.real));
    else
        return ToInteger<T>(number);
}

template <class T>
bool Named(std::type_index type) {
    return type == std::type_index(typeid(T));
}

}  // namespace

// Only exact matches count, so bool, char and enum types are not numbers here.
bool NumberArgument::IsNumber(std::type_index type) {
    return std::apply([&](auto... types) { return (Named<decltype(types)>(type) || ...); }, NumberTypes{});
}

std::optional<Any> NumberArgument::Convert(const Any& value, std::type_index target) {
    const std::optional<Widest> number = ReadNumber(value);
    if (!number) return std::nullopt;
    std::optional<Any> converted;
    // The comma makes a matching type end the fold even when its conversion failed, leaving
    // converted empty.
    std::apply(
        [&](auto... types) {
            (void)((Named<decltype(types)>(target) && (converted = To<decltype(types)>(*number), true)) || ...);
        },
        NumberTypes{});
    return converted;
}

std::string NumberArgument::Describe(const Any& value) {
    // Kept when the value is not one of the number types; its type name is still added at the end.
    std::string text = "a value";
    std::apply(
        [&](auto... types) {
            (void)(([&]<class T>(T) {
                       const T* number = value.TryAs<T>();
                       if (!number) return false;
                       // One-byte integers are widened so that they print as numbers, not
                       // characters.
                       if constexpr (sizeof(T) == 1)
                           text = fmt::format("{}", static_cast<int32_t>(*number));
                       else
                           text = fmt::format("{}", *number);
                       return true;
                   }(types)) ||
                   ...);
        },
        NumberTypes{});
    return text + " (" + DescribeType(value.Type()) + ")";
}

}  // namespace engine
