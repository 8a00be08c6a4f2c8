#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// Integer arithmetic that wraps like C# unchecked code, written without signed overflow.
namespace engine::wrapping {

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <Integer T>
constexpr T Add(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) + static_cast<U>(b)));
}

template <Integer T>
constexpr T Sub(T a, T b) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(static_cast<U>(a) - static_cast<U>(b)));
}

template <Integer T>
constexpr T Mul(T a, T b) {
    using U = std::make_unsigned_t<T>;
    // Promote narrow types to unsigned int so the product itself cannot overflow a signed int.
    using W = std::conditional_t<(sizeof(U) < sizeof(unsigned)), unsigned, U>;
    return static_cast<T>(static_cast<U>(static_cast<W>(static_cast<U>(a)) * static_cast<W>(static_cast<U>(b))));
}

template <Integer T>
constexpr T Neg(T a) {
    using U = std::make_unsigned_t<T>;
    return static_cast<T>(static_cast<U>(U{0} - static_cast<U>(a)));
}

// Integer division as C# does it, except that MinValue / -1 wraps to MinValue instead of trapping.
// Division by zero stays the caller's error.
template <Integer T>
constexpr T Div(T a, T b) {
    if constexpr (std::is_signed_v<T>) {
        if (b == -1) return Neg(a);
    }
    return static_cast<T>(a / b);
}

template <Integer T>
constexpr T Rem(T a, T b) {
    if constexpr (std::is_signed_v<T>) {
        if (b == -1) return 0;
    }
    return static_cast<T>(a % b);
}

// Integer-to-integer cast keeping the low bits, like an unchecked C# cast.
template <Integer To, Integer From>
constexpr To Cast(From value) {
    using U = std::make_unsigned_t<To>;
    return static_cast<To>(static_cast<U>(value));
}

// Floating point to integer: truncates toward zero; NaN gives 0 and values out of range saturate
// (C# leaves them unspecified; saturating avoids undefined behaviour).
template <Integer To, class F>
    requires std::is_floating_point_v<F>
constexpr To Truncate(F value) {
    if (std::isnan(value)) return 0;
    constexpr long double lo = static_cast<long double>(std::numeric_limits<To>::min());
    constexpr long double hi = static_cast<long double>(std::numeric_limits<To>::max());
    long double v = static_cast<long double>(value);
    if (v <= lo) return std::numeric_limits<To>::min();
    if (v >= hi) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

}  // namespace engine::wrapping
