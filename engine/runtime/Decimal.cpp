#include "engine/runtime/Decimal.h"

#include "engine/runtime/NetFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr u128 kTwo96 = u128{1} << 96;
constexpr std::array<uint64_t, 10> kPow10 = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

u128 Pow10(int n) {
    u128 v = 1;
    for (int i = 0; i < n; ++i) v *= 10;
    return v;
}

// Unsigned integer of up to 256 bits, little-endian 32-bit limbs; enough for a 96 x 96-bit product
// and for a coefficient scaled by 10^28.
struct Big {
    std::array<uint32_t, 8> limb{};

    static Big From(u128 v) {
        Big b;
        for (int i = 0; i < 4; ++i) b.limb[i] = static_cast<uint32_t>(v >> (32 * i));
        return b;
    }
    bool IsZero() const {
        for (uint32_t l : limb)
            if (l) return false;
        return true;
    }
    bool Fits96() const {
        for (size_t i = 3; i < limb.size(); ++i)
            if (limb[i]) return false;
        return true;
    }
    u128 Low128() const {
        u128 v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 32) | limb[i];
        return v;
    }
    void MulSmall(uint32_t m) {
        uint64_t carry = 0;
        for (uint32_t& l : limb) {
            uint64_t t = uint64_t{l} * m + carry;
            l = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
    }
    uint32_t DivSmall(uint32_t d) {
        uint64_t rem = 0;
        for (int i = static_cast<int>(limb.size()) - 1; i >= 0; --i) {
            uint64_t cur = (rem << 32) | limb[i];
            limb[i] = static_cast<uint32_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<uint32_t>(rem);
    }
    void Add(const Big& o) {
        uint64_t carry = 0;
        for (size_t i = 0; i < limb.size(); ++i) {
            uint64_t t = uint64_t{limb[i]} + o.limb[i] + carry;
            limb[i] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
    }
    void Sub(const Big& o) {  // requires *this >= o
        int64_t borrow = 0;
        for (size_t i = 0; i < limb.size(); ++i) {
            int64_t t = int64_t{limb[i]} - o.limb[i] - borrow;
            borrow = t < 0;
            limb[i] = static_cast<uint32_t>(t + (borrow ? (int64_t{1} << 32) : 0));
        }
    }
    static int Compare(const Big& a, const Big& b) {
        for (int i = static_cast<int>(a.limb.size()) - 1; i >= 0; --i) {
            if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
        }
        return 0;
    }
    static Big Mul(u128 a, u128 b) {
        Big x = From(a), y = From(b), r;
        for (int i = 0; i < 4; ++i) {
            uint64_t carry = 0;
            for (int j = 0; j < 4; ++j) {
                uint64_t t = uint64_t{x.limb[i]} * y.limb[j] + r.limb[i + j] + carry;
                r.limb[i + j] = static_cast<uint32_t>(t);
                carry = t >> 32;
            }
            r.limb[i + 4] = static_cast<uint32_t>(carry);
        }
        return r;
    }
    void MulPow10(int n) {
        for (; n >= 9; n -= 9) MulSmall(1000000000u);
        for (; n > 0; --n) MulSmall(10);
    }
};

}  // namespace

struct DecimalAccess {
    static u128 Coefficient(const Decimal& d) {
        return (u128{d.hi_} << 64) | (u128{d.mid_} << 32) | d.lo_;
    }
    static Decimal Make(u128 coefficient, int scale, bool negative) {
        Decimal d;
        d.lo_ = static_cast<uint32_t>(coefficient);
        d.mid_ = static_cast<uint32_t>(coefficient >> 32);
        d.hi_ = static_cast<uint32_t>(coefficient >> 64);
        d.scale_ = static_cast<uint8_t>(scale);
        d.negative_ = negative && coefficient != 0;
        return d;
    }
    // Brings an exact value big / 10^scale into range, rounding half to even once.
    static Decimal Reduce(Big big, int scale, bool negative) {
        bool sticky = false;
        uint32_t last = 0;
        while (scale > Decimal::MaxScale || !big.Fits96()) {
            if (scale == 0) throw OverflowException("Value was either too large or too small for a Decimal.");
            sticky = sticky || last != 0;
            last = big.DivSmall(10);
            --scale;
        }
        u128 c = big.Low128();
        if (last > 5 || (last == 5 && (sticky || (c & 1)))) {
            ++c;
            if (c == kTwo96) {
                if (scale == 0) throw OverflowException("Value was either too large or too small for a Decimal.");
                uint32_t r = static_cast<uint32_t>(c % 10);
                c /= 10;
                --scale;
                if (r > 5 || (r == 5 && (c & 1))) ++c;
            }
        }
        return Make(c, scale, negative);
    }
};

using A = DecimalAccess;

Decimal::Decimal(int64_t value) {
    uint64_t magnitude = value < 0 ? uint64_t{0} - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    *this = A::Make(magnitude, 0, value < 0);
}

Decimal::Decimal(uint64_t value) { *this = A::Make(value, 0, false); }

Decimal::Decimal(uint32_t lo, uint32_t mid, uint32_t hi, bool isNegative, int scale) {
    if (scale < 0 || scale > MaxScale) throw std::out_of_range("Decimal's scale value must be between 0 and 28, inclusive.");
    *this = A::Make((u128{hi} << 64) | (u128{mid} << 32) | lo, scale, isNegative);
}

Decimal Decimal::MaxValue() { return A::Make(kTwo96 - 1, 0, false); }
Decimal Decimal::MinValue() { return A::Make(kTwo96 - 1, 0, true); }

namespace {

// `value` rounded to `digits` significant digits (half to even on the exact binary value), as
// decimal digits and the power of ten of the last one.
Decimal FromBinary(double value, int digits) {
    if (!std::isfinite(value)) throw OverflowException("Value was either too large or too small for a Decimal.");
    if (value == 0) return Decimal();
    char buf[64];
    auto printed = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, digits - 1);
    *printed.ptr = '\0';
    u128 coefficient = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') coefficient = coefficient * 10 + static_cast<unsigned>(*p - '0');
    int exponent = std::atoi(p + 1) - (digits - 1);  // value = coefficient * 10^exponent
    bool negative = value < 0;
    if (exponent >= 0) {
        if (exponent > 28) throw OverflowException("Value was either too large or too small for a Decimal.");
        Big big = Big::From(coefficient);
        big.MulPow10(exponent);
        if (!big.Fits96()) throw OverflowException("Value was either too large or too small for a Decimal.");
        return DecimalAccess::Make(big.Low128(), 0, negative);
    }
    int scale = -exponent;
    if (scale > Decimal::MaxScale + digits) return Decimal();
    Decimal d = DecimalAccess::Reduce(Big::From(coefficient), scale, negative);
    // Drop trailing zeros: a converted double keeps the shortest scale (0.5, not 0.500000000000000).
    u128 c = DecimalAccess::Coefficient(d);
    int s = d.Scale();
    while (s > 0 && c != 0 && c % 10 == 0) {
        c /= 10;
        --s;
    }
    if (c == 0) s = 0;
    return DecimalAccess::Make(c, s, negative);
}

}  // namespace

Decimal Decimal::FromDouble(double value) { return FromBinary(value, 15); }
Decimal Decimal::FromFloat(float value) { return FromBinary(static_cast<double>(value), 7); }

std::string Decimal::CoefficientDigits() const {
    u128 c = A::Coefficient(*this);
    if (c == 0) return "0";
    char buf[40];
    int n = 0;
    while (c != 0) {
        buf[n++] = static_cast<char>('0' + static_cast<int>(c % 10));
        c /= 10;
    }
    std::string out(buf, n);
    return {out.rbegin(), out.rend()};
}

std::string Decimal::ToString() const {
    std::string digits = CoefficientDigits();
    if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, scale_ - digits.size() + 1, '0');
    if (scale_ > 0) digits.insert(digits.size() - scale_, 1, '.');
    if (negative_) digits.insert(0, 1, '-');
    return digits;
}

std::string Decimal::ToString(std::string_view format) const { return NetFormat::ToString(*this, format); }

double Decimal::ToDouble() const {
    std::string text = CoefficientDigits() + "e-" + std::to_string(scale_);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return negative_ ? -v : v;
}

float Decimal::ToFloat() const {
    std::string text = CoefficientDigits() + "e-" + std::to_string(scale_);
    float v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return negative_ ? -v : v;
}

uint64_t Decimal::ToUInt64() const {
    u128 c = A::Coefficient(Truncate(*this));
    if (c > UINT64_MAX || (negative_ && c != 0)) throw OverflowException("Value was either too large or too small for a UInt64.");
    return static_cast<uint64_t>(c);
}

int64_t Decimal::ToInt64() const {
    u128 c = A::Coefficient(Truncate(*this));
    if (negative_) {
        if (c > u128{1} << 63) throw OverflowException("Value was either too large or too small for an Int64.");
        return static_cast<int64_t>(uint64_t{0} - static_cast<uint64_t>(c));
    }
    if (c > INT64_MAX) throw OverflowException("Value was either too large or too small for an Int64.");
    return static_cast<int64_t>(c);
}

int32_t Decimal::ToInt32() const {
    int64_t v;
    try {
        v = ToInt64();
    } catch (const OverflowException&) {
        throw OverflowException("Value was either too large or too small for an Int32.");
    }
    if (v < INT32_MIN || v > INT32_MAX) throw OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<int32_t>(v);
}

Decimal Decimal::operator-() const { return A::Make(A::Coefficient(*this), scale_, !negative_); }

namespace {

// Both coefficients at the larger of the two scales.
void Align(const Decimal& a, const Decimal& b, Big& x, Big& y, int& scale) {
    x = Big::From(DecimalAccess::Coefficient(a));
    y = Big::From(DecimalAccess::Coefficient(b));
    scale = a.Scale() > b.Scale() ? a.Scale() : b.Scale();
    x.MulPow10(scale - a.Scale());
    y.MulPow10(scale - b.Scale());
}

Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB) {
    Big x, y;
    int scale;
    Align(a, b, x, y, scale);
    bool na = a.IsNegative();
    bool nb = b.IsNegative() != negateB;
    if (na == nb) {
        x.Add(y);
        return DecimalAccess::Reduce(x, scale, na);
    }
    if (Big::Compare(x, y) >= 0) {
        x.Sub(y);
        return DecimalAccess::Reduce(x, scale, na);
    }
    y.Sub(x);
    return DecimalAccess::Reduce(y, scale, nb);
}

}  // namespace

Decimal operator+(const Decimal& a, const Decimal& b) { return AddSigned(a, b, false); }
Decimal operator-(const Decimal& a, const Decimal& b) { return AddSigned(a, b, true); }

Decimal operator*(const Decimal& a, const Decimal& b) {
    Big product = Big::Mul(A::Coefficient(a), A::Coefficient(b));
    return A::Reduce(product, a.Scale() + b.Scale(), a.IsNegative() != b.IsNegative());
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    u128 divisor = A::Coefficient(b);
    if (divisor == 0) throw DivideByZeroException();
    bool negative = a.IsNegative() != b.IsNegative();
    u128 dividend = A::Coefficient(a);
    u128 q = dividend / divisor;
    u128 r = dividend % divisor;
    int scale = a.Scale() - b.Scale();
    // Whole-number scales are compulsory; further digits only while the remainder is not zero.
    while (scale < 0 || (r != 0 && scale < Decimal::MaxScale)) {
        // A divisor below 2^32 keeps r * 10^9 within 64 bits: up to nine digits per machine
        // division. Digits after the remainder reaches zero are zeros, and are dropped again.
        if (scale >= 0 && divisor < (u128{1} << 32)) {
            const int k = std::min(9, Decimal::MaxScale - scale);
            const uint64_t p = kPow10[k];
            const auto d64 = static_cast<uint64_t>(divisor);
            const uint64_t wide = static_cast<uint64_t>(r) * p;
            uint64_t chunk = wide / d64;
            const uint64_t rest = wide % d64;
            if (q <= (kTwo96 - 1 - chunk) / p) {
                int digits = k;
                if (rest == 0)
                    while (digits > 0 && chunk % 10 == 0) {
                        chunk /= 10;
                        --digits;
                    }
                q = q * kPow10[digits] + chunk;
                r = rest;
                scale += digits;
                continue;
            }
        }
        // r < divisor, so the next digit is below 10: subtracting is far cheaper than a 128-bit
        // division, and a quotient that does not end takes one step per digit up to the last scale.
        u128 r10 = r * 10;
        u128 digit = 0;
        while (r10 >= divisor) {
            r10 -= divisor;
            ++digit;
        }
        u128 next = q * 10 + digit;
        if (q > (kTwo96 - 1) / 10 || next >= kTwo96) {
            if (scale < 0) throw OverflowException("Value was either too large or too small for a Decimal.");
            break;
        }
        q = next;
        r = r10;
        ++scale;
    }
    if (r != 0) {
        u128 twice = r * 2;
        if (twice > divisor || (twice == divisor && (q & 1))) {
            ++q;
            if (q == kTwo96) {
                Big big = Big::From(q);
                return A::Reduce(big, scale, negative);
            }
        }
    }
    return A::Make(q, scale, negative);
}

Decimal operator%(const Decimal& a, const Decimal& b) {
    if (b.IsZero()) throw DivideByZeroException();
    Big x, y;
    int scale;
    Align(a, b, x, y, scale);
    // Remainder by shift and subtract over the 256-bit values.
    Big rem;
    for (int bit = 255; bit >= 0; --bit) {
        Big shifted = rem;
        shifted.MulSmall(2);
        if ((x.limb[bit / 32] >> (bit % 32)) & 1) shifted.limb[0] |= 1;
        rem = shifted;
        if (Big::Compare(rem, y) >= 0) rem.Sub(y);
    }
    return A::Reduce(rem, scale, a.IsNegative());
}

std::ostream& operator<<(std::ostream& out, const Decimal& d) { return out << d.ToString(); }

int Decimal::Compare(const Decimal& a, const Decimal& b) {
    if (a.IsZero() && b.IsZero()) return 0;
    if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
    Big x, y;
    int scale;
    Align(a, b, x, y, scale);
    int c = Big::Compare(x, y);
    return a.negative_ ? -c : c;
}

Decimal Decimal::Round(const Decimal& d, int decimals, MidpointRounding mode) {
    if (decimals < 0 || decimals > MaxScale) throw std::out_of_range("Rounding digits must be between 0 and 28, inclusive.");
    if (d.scale_ <= decimals) return d;
    u128 divisor = Pow10(d.scale_ - decimals);
    u128 c = A::Coefficient(d);
    u128 q = c / divisor;
    u128 r = c % divisor;
    bool up = false;
    if (r != 0) {
        switch (mode) {
            case MidpointRounding::ToEven: up = r * 2 > divisor || (r * 2 == divisor && (q & 1)); break;
            case MidpointRounding::AwayFromZero: up = r * 2 >= divisor; break;
            case MidpointRounding::ToZero: up = false; break;
            case MidpointRounding::ToNegativeInfinity: up = d.negative_; break;
            case MidpointRounding::ToPositiveInfinity: up = !d.negative_; break;
        }
    }
    if (up) ++q;  // cannot leave 96 bits: q < c / 10
    return A::Make(q, decimals, d.negative_);
}

bool Decimal::TryParse(std::string_view text, Decimal& result) {
    size_t i = 0, n = text.size();
    auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < n && isBlank(text[i])) ++i;
    bool negative = false, signSeen = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        signSeen = true;
        ++i;
    }
    std::string digits;  // significant digits, leading zeros dropped
    int wholeDigits = 0;
    bool anyDigit = false, point = false;
    for (; i < n; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                if (point) digits.clear();  // leading zeros of the fraction still count as places
                if (!point) continue;
            }
            digits += c;
            if (!point) ++wholeDigits;
        } else if (c == ',' && !point && anyDigit) {
            continue;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit) return false;
    while (i < n && isBlank(text[i])) ++i;
    if (i < n && !signSeen && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
        while (i < n && isBlank(text[i])) ++i;
    }
    if (i != n) return false;

    // digits holds the whole part (without leading zeros) then every fraction digit.
    u128 c = 0;
    size_t used = 0;
    int scale = 0;
    for (; used < digits.size(); ++used) {
        bool fraction = static_cast<int>(used) >= wholeDigits;
        if (fraction && scale == MaxScale) break;
        u128 next = c * 10 + static_cast<unsigned>(digits[used] - '0');
        if (next >= kTwo96) {
            if (!fraction) return false;  // overflow
            break;
        }
        c = next;
        if (fraction) ++scale;
    }
    if (used < digits.size()) {
        int first = digits[used] - '0';
        bool sticky = false;
        for (size_t k = used + 1; k < digits.size(); ++k) sticky = sticky || digits[k] != '0';
        if (first > 5 || (first == 5 && (sticky || (c & 1)))) {
            ++c;
            if (c == kTwo96) {
                result = A::Reduce(Big::From(c), scale, negative);
                return true;
            }
        }
    }
    result = A::Make(c, scale, negative);
    return true;
}

Decimal Decimal::Parse(std::string_view text) {
    Decimal d;
    if (TryParse(text, d)) return d;
    // Tell overflow from a malformed text: callers catch OverflowException and FormatException apart.
    bool digitsOnly = !text.empty();
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ',' || c == ' ')) digitsOnly = false;
    if (digitsOnly) throw OverflowException("Value was either too large or too small for a Decimal.");
    throw FormatException();
}

}  // namespace engine
