#include "engine/runtime/Decimal.h"

#include "engine/runtime/NetFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace engine {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr u128 kTwo96 = u128{1} << 96;
constexpr std::array<uint64_t, 10> kPow10 = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

constexpr std::array<u128, 29> kPow10Wide = [] {
    std::array<u128, 29> powers{};
    powers[0] = 1;
    for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

u128 Pow10(int n) { return kPow10Wide[static_cast<size_t>(n)]; }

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
        int top = static_cast<int>(limb.size()) - 1;
        while (top > 0 && limb[static_cast<size_t>(top)] == 0) --top;
        for (int i = top; i >= 0; --i) {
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
        if (n > 0) MulSmall(static_cast<uint32_t>(kPow10[static_cast<size_t>(n)]));
    }
    // Divides by 10^n; true when something was left over.
    bool DivPow10(int n) {
        bool rest = false;
        for (; n >= 9; n -= 9) rest = DivSmall(1000000000u) != 0 || rest;
        if (n > 0) rest = DivSmall(static_cast<uint32_t>(kPow10[static_cast<size_t>(n)])) != 0 || rest;
        return rest;
    }
    // true when bits that were not zero were shifted out.
    bool ShiftRight(int bits) {
        bool lost = false;
        const int words = bits / 32, shift = bits % 32;
        for (int i = 0; i < std::min(words, static_cast<int>(limb.size())); ++i)
            lost = lost || limb[static_cast<size_t>(i)] != 0;
        if (shift && words < static_cast<int>(limb.size()))
            lost = lost || (limb[static_cast<size_t>(words)] << (32 - shift)) != 0;
        for (size_t i = 0; i < limb.size(); ++i) {
            const size_t from = i + static_cast<size_t>(words);
            const uint32_t low = from < limb.size() ? limb[from] : 0;
            const uint32_t high = from + 1 < limb.size() ? limb[from + 1] : 0;
            limb[i] = shift ? (low >> shift) | (high << (32 - shift)) : low;
        }
        return lost;
    }
    void ShiftLeft(int bits) {  // bits < 256 - the value's width
        const int words = bits / 32, shift = bits % 32;
        for (int i = static_cast<int>(limb.size()) - 1; i >= 0; --i) {
            const int from = i - words;
            uint32_t high = from >= 0 ? limb[static_cast<size_t>(from)] : 0;
            uint32_t low = from >= 1 ? limb[static_cast<size_t>(from - 1)] : 0;
            limb[static_cast<size_t>(i)] = shift ? (high << shift) | (low >> (32 - shift)) : high;
        }
    }
};

int BitLength(u128 v) {
    const auto high = static_cast<uint64_t>(v >> 64);
    return high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<uint64_t>(v));
}

// coefficient / 10^scale rounded once to the nearest F, ties to even: the value reading its text
// gives, worked out on the integers.
template <class F>
F Nearest(u128 coefficient, int scale, bool negative) {
    constexpr int precision = std::numeric_limits<F>::digits;
    if (coefficient == 0) return F(0);
    F value;
    // Both operands exact and one division, so one rounding.
    constexpr int exactPowers = std::is_same_v<F, float> ? 10 : 22;
    if (coefficient < (u128{1} << precision) && scale <= exactPowers) {
        F power = 1;
        for (int i = 0; i < scale; ++i) power *= 10;
        value = static_cast<F>(static_cast<uint64_t>(coefficient)) / power;
    } else {
        // Scaled by 2^k so that the integer quotient keeps at least 64 bits, the rest as a sticky bit.
        const int k = std::max(0, 64 - BitLength(coefficient) + BitLength(Pow10(scale)));
        Big n = Big::From(coefficient);
        n.ShiftLeft(k);
        const bool sticky = n.DivPow10(scale);
        const u128 q = n.Low128();
        const int drop = BitLength(q) - precision;
        u128 mantissa = q >> drop;
        const u128 rest = q & ((u128{1} << drop) - 1), half = u128{1} << (drop - 1);
        if (rest > half || (rest == half && (sticky || (mantissa & 1)))) ++mantissa;
        value = std::ldexp(static_cast<F>(static_cast<uint64_t>(mantissa)), drop - k);
    }
    return negative ? -value : value;
}

}  // namespace

struct DecimalAccess {
    static u128 Coefficient(const Decimal& d) { return (u128{d.hi_} << 64) | (u128{d.mid_} << 32) | d.lo_; }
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
    if (scale < 0 || scale > MaxScale)
        throw std::out_of_range("Decimal's scale value must be between 0 and 28, inclusive.");
    *this = A::Make((u128{hi} << 64) | (u128{mid} << 32) | lo, scale, isNegative);
}

Decimal Decimal::MaxValue() { return A::Make(kTwo96 - 1, 0, false); }
Decimal Decimal::MinValue() { return A::Make(kTwo96 - 1, 0, true); }

namespace {

// `value` rounded to `digits` significant digits (half to even on the exact binary value), as
// decimal digits and the power of ten of the last one.
// |value| rounded to `digits` significant digits (at most 15), half to even on its exact binary
// value, worked out on the integers: the digits and the power of ten of the last one.
struct Significant {
    u128 coefficient;
    int exponent;
};
Significant RoundToDigits(double magnitude, int digits) {
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));  // magnitude = mantissa x 2^e
    const int e = binaryExponent - 53;
    const u128 low = Pow10(digits - 1), high = Pow10(digits);
    // A first guess at the power of ten, corrected on the exact value.
    int decimalExponent = static_cast<int>(std::floor(std::log10(magnitude)));
    for (;;) {
        const int t = decimalExponent - (digits - 1);
        // twice = floor(2 x magnitude / 10^t), the bits below it in `sticky`.
        Big x = Big::From(mantissa);
        x.ShiftLeft(1 + std::max(e, 0));
        if (t < 0) x.MulPow10(-t);
        bool sticky = t > 0 && x.DivPow10(t);
        if (e < 0) sticky = x.ShiftRight(-e) || sticky;
        const u128 twice = x.Fits96() ? x.Low128() : kTwo96;
        const u128 q = twice >> 1;
        if (q < low) {
            --decimalExponent;
        } else if (q >= high) {
            ++decimalExponent;
        } else {
            u128 n = q + ((twice & 1) && (sticky || (q & 1)) ? 1 : 0);
            if (n == high) {
                n = low;
                ++decimalExponent;
            }
            return {n, decimalExponent - (digits - 1)};
        }
    }
}

// `value` rounded to `digits` significant digits (half to even on the exact binary value), as a
// decimal: the runtime's conversion of a double or float.
Decimal FromBinary(double value, int digits) {
    if (!std::isfinite(value)) throw OverflowException("Value was either too large or too small for a Decimal.");
    if (value == 0) return Decimal();
    // Beyond 2^100 no rounding comes back within 96 bits; below 1e-31 nothing is left at 28 places.
    if (std::fabs(value) >= 0x1p100) throw OverflowException("Value was either too large or too small for a Decimal.");
    if (std::fabs(value) < 1e-31) return Decimal();
    const Significant rounded = RoundToDigits(std::fabs(value), digits);
    const u128 coefficient = rounded.coefficient;
    const int exponent = rounded.exponent;  // value = coefficient * 10^exponent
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
    auto c = static_cast<uint64_t>(DecimalAccess::Coefficient(d));  // at most `digits` digits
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

double Decimal::ToDouble() const { return Nearest<double>(A::Coefficient(*this), scale_, negative_); }

float Decimal::ToFloat() const { return Nearest<float>(A::Coefficient(*this), scale_, negative_); }

uint64_t Decimal::ToUInt64() const {
    u128 c = A::Coefficient(Truncate(*this));
    if (c > UINT64_MAX || (negative_ && c != 0))
        throw OverflowException("Value was either too large or too small for a UInt64.");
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
    if (v < INT32_MIN || v > INT32_MAX)
        throw OverflowException("Value was either too large or too small for an Int32.");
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

namespace {

u128 Quotient(u128 x, u128 d) {
    if ((x >> 64) == 0 && (d >> 64) == 0) return static_cast<uint64_t>(x) / static_cast<uint64_t>(d);
    return x / d;
}

// The number of decimal digits of v (at least 1).
int DecimalDigits(u128 v) {
    return static_cast<int>(std::upper_bound(kPow10Wide.begin() + 1, kPow10Wide.end(), v) - kPow10Wide.begin());
}

// The next k digits of r / divisor (r < divisor), the remainder left in r. k is at most 9 for a
// divisor of more than 64 bits and at most 19 for one of more than 32, so the product stays within
// 128 bits; below 2^32 nine digits work in 64 bits.
uint64_t NextDigits(u128& r, u128 divisor, int k) {
    if ((divisor >> 32) == 0) {
        const uint64_t wide = static_cast<uint64_t>(r) * kPow10[static_cast<size_t>(k)];
        const auto d = static_cast<uint64_t>(divisor);
        r = wide % d;
        return wide / d;
    }
    const u128 wide = r * Pow10(k);
    const u128 part = Quotient(wide, divisor);
    r = wide - part * divisor;
    return static_cast<uint64_t>(part);
}

// The longest run of digits NextDigits takes at once for this divisor.
int DigitRun(u128 divisor) { return (divisor >> 32) != 0 && (divisor >> 64) == 0 ? 19 : 9; }

// q x 10^digits + the next `digits` digits of r / divisor, r left as the remainder; stops early,
// without trailing zeros, once the remainder is zero. `digits` is lowered to the digits taken.
u128 AppendDigits(u128 q, u128& r, u128 divisor, int& digits) {
    const int run = DigitRun(divisor);
    int added = 0;
    while (added < digits && r != 0) {
        int k = std::min(run, digits - added);
        uint64_t part = NextDigits(r, divisor, k);
        if (r == 0)
            while (part % 10 == 0) {  // part > 0: a remainder that was not zero leaves digits
                part /= 10;
                --k;
            }
        q = q * Pow10(k) + part;
        added += k;
    }
    digits = added;
    return q;
}

}  // namespace

// As many digits as fit in 96 bits, up to the last scale, stopping once the remainder is zero,
// then rounded half to even; whole-number digits are compulsory.
Decimal operator/(const Decimal& a, const Decimal& b) {
    const u128 divisor = A::Coefficient(b);
    if (divisor == 0) throw DivideByZeroException();
    const bool negative = a.IsNegative() != b.IsNegative();
    const u128 dividend = A::Coefficient(a);
    int scale = a.Scale() - b.Scale();
    u128 q = Quotient(dividend, divisor);
    u128 r = dividend - q * divisor;
    if (scale < 0) {
        const int whole = -scale;
        if (q > (kTwo96 - 1) / Pow10(whole))
            throw OverflowException("Value was either too large or too small for a Decimal.");
        // Whole-number digits: zeros too, once the remainder is zero.
        int taken = whole;
        q = AppendDigits(q, r, divisor, taken);
        q *= Pow10(whole - taken);
        if (q >= kTwo96) throw OverflowException("Value was either too large or too small for a Decimal.");
        scale = 0;
    }
    if (r != 0 && scale < Decimal::MaxScale) {
        // (q + 1) x 10^fit still fits, so q x 10^fit plus the next digits does: with q + 1 of n
        // digits that holds for 28 - n, may hold for 29 - n and never for more.
        const int n = DecimalDigits(q + 1);
        int fit = 28 - n;
        if ((q + 1) * Pow10(fit + 1) <= kTwo96) ++fit;
        int digits = std::min(Decimal::MaxScale - scale, fit + 1);
        q = AppendDigits(q, r, divisor, digits);
        if (q >= kTwo96) {
            // The digit beyond what fits: dropped, and the remainder is that of one digit less.
            const auto last = static_cast<uint32_t>(q % 10);
            q /= 10;
            r = (divisor * last + r) / 10;
            --digits;
        }
        scale += digits;
    }
    if (r != 0) {
        const u128 twice = r * 2;
        if (twice > divisor || (twice == divisor && (q & 1))) {
            ++q;
            if (q == kTwo96) return A::Reduce(Big::From(q), scale, negative);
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
    if (decimals < 0 || decimals > MaxScale)
        throw std::out_of_range("Rounding digits must be between 0 and 28, inclusive.");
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
