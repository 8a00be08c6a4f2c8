#pragma once

#include "engine/runtime/Exceptions.h"

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

enum class MidpointRounding { ToEven, AwayFromZero, ToZero, ToNegativeInfinity, ToPositiveInfinity };

// An exact decimal number, the .NET decimal that amounts are stored as: a 96-bit unsigned
// coefficient, a sign and a power-of-ten scale from 0 to 28. The scale is kept (1.50 stays 1.50).
// Results that need more than 96 bits or a scale above 28 are rounded half to even; results beyond
// the range throw OverflowException, division by zero throws DivideByZeroException.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    constexpr Decimal() = default;
    Decimal(int32_t value) : Decimal(static_cast<int64_t>(value)) {}
    Decimal(uint32_t value) : Decimal(static_cast<uint64_t>(value)) {}
    Decimal(int64_t value);
    Decimal(uint64_t value);
    Decimal(long long value) : Decimal(static_cast<int64_t>(value)) {}
    Decimal(unsigned long long value) : Decimal(static_cast<uint64_t>(value)) {}
    // The coefficient's three 32-bit words, low first; throws std::out_of_range for scale > 28.
    Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool isNegative, int scale);

    // The .NET conversions, so that a value converts to the same decimal here as on a server: a
    // double is first rounded to 15 significant digits, a float to 7, and trailing zeros are
    // dropped. NaN, infinities and out-of-range values throw OverflowException.
    static Decimal FromDouble(double value);
    static Decimal FromFloat(float value);

    // Invariant culture, .NET's default number style for decimals: blanks around, a leading or trailing
    // sign, "," group separators in the whole part, "." decimal point; no exponent. Digits beyond
    // what fits are rounded half to even.
    static Decimal Parse(std::string_view text);  // FormatException, OverflowException
    static bool TryParse(std::string_view text, Decimal& result);

    static Decimal MaxValue();
    static Decimal MinValue();

    uint32_t Low() const { return lo_; }
    uint32_t Mid() const { return mid_; }
    uint32_t High() const { return hi_; }
    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_; }
    bool IsZero() const { return (lo_ | mid_ | hi_) == 0; }
    // The coefficient in decimal digits, without sign or point ("0" for zero).
    std::string CoefficientDigits() const;

    // .NET's decimal ToString(), which stored texts use: every digit of the scale, "." point, "-" for negative.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;  // .NET number formats, invariant

    double ToDouble() const;
    float ToFloat() const;
    // Truncated toward zero; OverflowException when out of range.
    int64_t ToInt64() const;
    int32_t ToInt32() const;
    uint64_t ToUInt64() const;
    explicit operator double() const { return ToDouble(); }
    explicit operator float() const { return ToFloat(); }
    explicit operator int64_t() const { return ToInt64(); }
    explicit operator int32_t() const { return ToInt32(); }

    Decimal operator-() const;
    Decimal operator+() const { return *this; }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    // Sign of the dividend, like C#'s %.
    friend Decimal operator%(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    Decimal& operator*=(const Decimal& o) { return *this = *this * o; }
    Decimal& operator/=(const Decimal& o) { return *this = *this / o; }

    // Value comparison: 1.0 equals 1.00.
    friend bool operator==(const Decimal& a, const Decimal& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return Compare(a, b) <=> 0; }
    static int Compare(const Decimal& a, const Decimal& b);
    friend std::ostream& operator<<(std::ostream& out, const Decimal& d);

    // Math.Round: to `decimals` places (0 to 28), half to even unless told otherwise. A value with
    // no more places than asked is returned unchanged, scale included.
    static Decimal Round(const Decimal& d, int decimals = 0, MidpointRounding mode = MidpointRounding::ToEven);
    static Decimal Round(const Decimal& d, MidpointRounding mode) { return Round(d, 0, mode); }
    static Decimal Truncate(const Decimal& d) { return Round(d, 0, MidpointRounding::ToZero); }
    static Decimal Floor(const Decimal& d) { return Round(d, 0, MidpointRounding::ToNegativeInfinity); }
    static Decimal Ceiling(const Decimal& d) { return Round(d, 0, MidpointRounding::ToPositiveInfinity); }

private:
    uint32_t lo_ = 0, mid_ = 0, hi_ = 0;
    uint8_t scale_ = 0;
    bool negative_ = false;

    friend struct DecimalAccess;
};

}  // namespace engine
