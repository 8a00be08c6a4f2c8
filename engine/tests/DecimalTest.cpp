/*
 * Pins down the Decimal type: a coefficient of up to 96 bits with a sign and a scale of 0 to 28.
 * Tables of hand-picked cases cover arithmetic, rounding, parsing, comparison and conversion.
 * Larger loops then feed pseudo-random operands from Operands to Decimal and compare the results
 * with slower, independent computations: ReferenceQuotient for division, from_chars for conversion
 * to binary and ViaText for conversion from it. Results are mostly compared as text, because
 * equality ignores the scale and would accept 1.0 for 1.00.
 */
#include "engine/runtime/Decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>

using engine::Decimal;
using engine::MidpointRounding;

namespace {
// Goes through Parse, so malformed text throws instead of giving a default value.
Decimal D(const char* text) { return Decimal::Parse(text); }
}  // namespace

TEST(Decimal, ArithmeticKeepsScaleAndRoundsHalfToEven) {
    struct Case {
        const char* name;
        Decimal result;
        const char* expected;
    };
    // A sum takes the larger scale (1.1+2.20 is 3.30) and a product adds the scales (1.5*2 is
    // 3.0). A quotient has at least the difference of the scales when that is positive, so 1.00/1
    // stays 1.00 and 10.00/4 is 2.50, while 10/2 is plain 5. In the tiny products, 5e-29 lies
    // halfway between 0 and 1e-28 and goes to the even 0, while 1.5e-28 goes up to 2e-28.
    const Case cases[] = {
        {"1.1+2.20", D("1.1") + D("2.20"), "3.30"},
        {"1.5*2", D("1.5") * D("2"), "3.0"},
        {"0.1*0.1", D("0.1") * D("0.1"), "0.01"},
        {"5-5.00", D("5") - D("5.00"), "0.00"},
        {"-1.5+0.25", D("-1.5") + D("0.25"), "-1.25"},
        {"1/3", D("1") / D("3"), "0.3333333333333333333333333333"},
        {"2/3", D("2") / D("3"), "0.6666666666666666666666666667"},
        {"10/3", D("10") / D("3"), "3.3333333333333333333333333333"},
        {"1/4", D("1") / D("4"), "0.25"},
        {"1.00/1", D("1.00") / D("1"), "1.00"},
        {"10/2", D("10") / D("2"), "5"},
        {"1/0.5", D("1") / D("0.5"), "2"},
        {"-7/2", D("-7") / D("2"), "-3.5"},
        {"5.5%2", D("5.5") % D("2"), "1.5"},
        {"-5.5%2", D("-5.5") % D("2"), "-1.5"},
        // A product beyond 28 places is rounded half to even at the 28th.
        {"tiny*tiny", D("0.00000000000001") * D("0.000000000000005"), "0.0000000000000000000000000000"},
        {"tiny*tiny up", D("0.00000000000001") * D("0.000000000000015"), "0.0000000000000000000000000002"},
        {"tie/10 even", D("0.0000000000000000000000000005") / D("10"), "0.0000000000000000000000000000"},
        {"tie/10 odd", D("0.0000000000000000000000000015") / D("10"), "0.0000000000000000000000000002"},
        {"0.5/0.25", D("0.5") / D("0.25"), "2"},
        {"10.00/4", D("10.00") / D("4"), "2.50"},
        {"max+0.4", Decimal::MaxValue() + D("0.4"), "79228162514264337593543950335"},
        {"1e-28 scale", D("0.0000000000000000000000000001") + D("1"), "1.0000000000000000000000000001"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result.ToString(), c.expected) << c.name;
}

TEST(Decimal, OverflowAndDivisionByZeroThrow) {
    // Wrapped in functions so that each expression runs inside EXPECT_THROW and not while the
    // array is built.
    const std::function<void()> overflows[] = {
        [] { (void)(Decimal::MaxValue() + Decimal(1)); },
        [] { (void)(Decimal::MaxValue() + D("0.5")); },  // rounds up past the largest value
        [] { (void)(Decimal::MinValue() - Decimal(1)); },
        [] { (void)(Decimal::MaxValue() * Decimal(2)); },
        [] { (void)(Decimal::MaxValue() / D("0.1")); },
        [] { (void)Decimal::FromDouble(1e29); },
        [] { (void)Decimal::FromDouble(NAN); },
        [] { (void)Decimal::MaxValue().ToInt64(); },
        [] { (void)D("2147483648").ToInt32(); },
        [] { (void)D("-1").ToUInt64(); },
    };
    for (const auto& f : overflows) EXPECT_THROW(f(), engine::OverflowException);
    EXPECT_THROW((void)(Decimal(1) / Decimal(0)), engine::DivideByZeroException);
    // A zero with a scale must count as zero too.
    EXPECT_THROW((void)(Decimal(1) % D("0.0")), engine::DivideByZeroException);
}

TEST(Decimal, RoundingModes) {
    struct Case {
        const char* value;
        int decimals;
        MidpointRounding mode;
        const char* expected;
    };
    // The ties are exact because the values are decimal: 1.225 lies midway between 1.22 and 1.23,
    // so ToEven keeps 1.22 and AwayFromZero gives 1.23. A negative value that rounds to zero
    // prints without a sign, as -0.4 does.
    const Case cases[] = {
        {"2.5", 0, MidpointRounding::ToEven, "2"},
        {"3.5", 0, MidpointRounding::ToEven, "4"},
        {"-2.5", 0, MidpointRounding::ToEven, "-2"},
        {"2.5", 0, MidpointRounding::AwayFromZero, "3"},
        {"-2.5", 0, MidpointRounding::AwayFromZero, "-3"},
        {"2.4999", 0, MidpointRounding::AwayFromZero, "2"},
        {"1.2345", 2, MidpointRounding::ToEven, "1.23"},
        {"1.235", 2, MidpointRounding::ToEven, "1.24"},
        {"1.225", 2, MidpointRounding::ToEven, "1.22"},
        {"1.225", 2, MidpointRounding::AwayFromZero, "1.23"},
        {"2.50", 1, MidpointRounding::ToEven, "2.5"},
        {"2", 2, MidpointRounding::ToEven, "2"},  // fewer places than asked: unchanged
        {"-0.4", 0, MidpointRounding::ToEven, "0"},
        {"-2.7", 0, MidpointRounding::ToZero, "-2"},
        {"-2.1", 0, MidpointRounding::ToNegativeInfinity, "-3"},
        {"2.1", 0, MidpointRounding::ToPositiveInfinity, "3"},
        {"-2.9", 0, MidpointRounding::ToPositiveInfinity, "-2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Decimal::Round(D(c.value), c.decimals, c.mode).ToString(), c.expected) << c.value;
    }
    EXPECT_EQ(Decimal::Truncate(D("-2.7")).ToString(), "-2");
    EXPECT_EQ(Decimal::Floor(D("-2.1")).ToString(), "-3");
    EXPECT_EQ(Decimal::Ceiling(D("2.1")).ToString(), "3");
}

TEST(Decimal, ConversionsFromAndToBinaryAndIntegers) {
    // Doubles are taken to 15 significant digits and floats to 7, which hides binary noise: 0.1
    // becomes exactly 0.1, but the float 16777216 becomes 16777220.
    EXPECT_EQ(Decimal::FromDouble(0.1).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromDouble(1.0 / 3).ToString(), "0.333333333333333");
    EXPECT_EQ(Decimal::FromDouble(123456789.123456789).ToString(), "123456789.123457");
    EXPECT_EQ(Decimal::FromDouble(1e28).ToString(), "10000000000000000000000000000");
    EXPECT_EQ(Decimal::FromDouble(-2.5).ToString(), "-2.5");
    EXPECT_EQ(Decimal::FromDouble(1e-30).ToString(), "0");
    EXPECT_EQ(Decimal::FromFloat(0.1f).ToString(), "0.1");
    EXPECT_EQ(Decimal::FromFloat(1.999999f).ToString(), "1.999999");
    EXPECT_EQ(Decimal::FromFloat(16777216.0f).ToString(), "16777220");
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("-1.5").ToFloat(), -1.5f);
    // Conversion to an integer drops the fraction, so this is -2 and not -3.
    EXPECT_EQ(D("-2.9").ToInt64(), -2);
    EXPECT_EQ(D("79228162514264337593543950335").ToString(), Decimal::MaxValue().ToString());
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(Decimal(INT64_MIN).ToInt64(), INT64_MIN);
    // The arguments are the low, middle and high 32 bits, the sign and the scale: -5 / 10^2 is
    // -0.05. A scale of 29 is out of range.
    EXPECT_EQ(Decimal(5, 0, 0, true, 2).ToString(), "-0.05");
    EXPECT_THROW(Decimal(1, 0, 0, false, 29), std::out_of_range);
}

TEST(Decimal, ParseAcceptsNumberStyleAndRoundsExcessDigits) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Group commas, outer spaces and a sign at either end are accepted. Trailing zeros are kept as
    // scale up to 28 places, and digits beyond that are rounded half to even: 5e-29 gives zero,
    // 5.1e-29 gives 1e-28.
    const Case good[] = {
        {"1,234.50", "1234.50"},
        {" -0.05 ", "-0.05"},
        {"+7", "7"},
        {"7-", "-7"},
        {".5", "0.5"},
        {"5.", "5"},
        {"007.10", "7.10"},
        {"0.00000000000000000000000000005", "0.0000000000000000000000000000"},
        {"0.000000000000000000000000000051", "0.0000000000000000000000000001"},
        {"1.00000000000000000000000000000000", "1.0000000000000000000000000000"},
    };
    for (const Case& c : good) EXPECT_EQ(D(c.text).ToString(), c.expected) << c.text;
    const char* bad[] = {"", " ", "abc", "1e5", "1.2.3", "--1", "1 2", ",1"};
    for (const char* text : bad) {
        // Starts at 42 to show that a failed TryParse leaves the output as it was.
        Decimal d(42);
        EXPECT_FALSE(Decimal::TryParse(text, d)) << text;
        EXPECT_EQ(d, Decimal(42));
    }
    EXPECT_THROW(D("abc"), engine::FormatException);
    // One above the largest value: well-formed text, so the error is overflow and not format.
    EXPECT_THROW(D("79228162514264337593543950336"), engine::OverflowException);
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(D("1.0"), D("1.00"));
    // The sign of zero must not affect equality.
    EXPECT_EQ(D("-0.0"), D("0"));
    EXPECT_LT(D("-1"), D("0.5"));
    EXPECT_LT(D("-2"), D("-1.5"));
    EXPECT_GT(D("0.30"), D("0.2999999999999999999999999999"));
    EXPECT_LT(D("79228162514264337593543950334"), Decimal::MaxValue());
}

namespace {
// The 128-bit type is a compiler extension, and __extension__ keeps pedantic builds from warning
// about it.
__extension__ typedef unsigned __int128 U128;

Decimal FromCoefficient(U128 c, int scale, bool negative = false) {
    // Splits c into three 32-bit words. Bits from 96 up would be lost, so callers must pass less
    // than 2^96.
    return Decimal(static_cast<uint32_t>(c), static_cast<uint32_t>(c >> 32), static_cast<uint32_t>(c >> 64), negative,
                   scale);
}

// Long division one digit at a time, the plain way the result is defined: as many digits as fit
// in 96 bits up to scale 28 (the whole-number ones compulsory), stopping when the remainder is
// zero, rounded half to even. "overflow" when the whole number does not fit, "last place" when
// rounding carries out of 96 bits.
std::string ReferenceQuotient(U128 a, int aScale, U128 b, int bScale, bool negative) {
    const U128 limit = U128{1} << 96;
    U128 q = a / b, r = a % b;
    // Negative when b has more decimal places than a; the loop must then add digits until the
    // scale reaches 0.
    int scale = aScale - bScale;
    while (scale < 0 || (r != 0 && scale < 28)) {
        // Both operands are below 2^96, so these products by 10 fit in 128 bits. For 1/4, q=0 r=1
        // becomes q=2 r=2, then q=25 r=0 at scale 2, which is 0.25.
        const U128 next = q * 10 + r * 10 / b;
        // Tested before q and r change, so that after the break they still belong together for the
        // rounding below.
        if (q > (limit - 1) / 10 || next >= limit) {
            if (scale < 0) return "overflow";
            break;
        }
        q = next;
        r = r * 10 % b;
        ++scale;
    }
    // Rounds up above half, or at exactly half when q is odd. For 2/3 the last remainder is 2, and
    // 4 > 3 turns the final 6 into 7.
    if (r != 0 && (r * 2 > b || (r * 2 == b && (q & 1)))) ++q;
    if (q >= limit) return "last place";
    return FromCoefficient(q, scale, negative).ToString();
}

// xorshift64: a repeatable spread of operands.
struct Operands {
    // Must not be zero, because xorshift would then yield zeros for good.
    uint64_t x = 0x9E3779B97F4A7C15ull;
    uint64_t Next() {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    }
    // A coefficient of any width up to 96 bits.
    U128 Coefficient() { return ((U128{Next()} << 64) | Next()) >> (32 + Next() % 96); }
};

// Turns the two expected exceptions into words, so that a failing division can be compared with
// the expected text like any quotient.
std::string QuotientText(const Decimal& a, const Decimal& b) {
    try {
        return (a / b).ToString();
    } catch (const engine::OverflowException&) {
        return "overflow";
    } catch (const engine::DivideByZeroException&) {
        return "divide by zero";
    }
}
}  // namespace

TEST(Decimal, DivisionMatchesDigitByDigitLongDivision) {
    Operands operands;
    for (int i = 0; i < 200000; ++i) {
        // Can be zero, which is a valid dividend; the divisor below is kept nonzero.
        const U128 a = operands.Coefficient();
        const int aScale = static_cast<int>(operands.Next() % 29);
        // Divisors below 2^32 (the usual case) as often as wider ones.
        U128 b = operands.Coefficient();
        // Leaves the top 32 of 96 bits.
        if (i % 2) b >>= 64;
        // Rules out division by zero, in the reference as well.
        b |= 1;
        // Products of twos and fives: quotients that end, some with zeros to drop.
        if (i % 4 == 3) {
            // At most 2^39 * 5^19, which is below 2^84 and so within the coefficient.
            b = U128{1} << (operands.Next() % 40);
            for (uint64_t fives = operands.Next() % 20; fives > 0; --fives) b *= 5;
        }
        const int bScale = static_cast<int>(operands.Next() % 29);
        const bool aNegative = operands.Next() & 1, bNegative = operands.Next() & 1;
        const std::string expected = ReferenceQuotient(a, aScale, b, bScale, aNegative != bNegative);
        if (expected == "last place") continue;  // pinned by the table below
        // ASSERT rather than EXPECT, so that a broken division stops at its first mismatch instead
        // of reporting up to 200000.
        ASSERT_EQ(QuotientText(FromCoefficient(a, aScale, aNegative), FromCoefficient(b, bScale, bNegative)), expected)
            << static_cast<double>(a) << "e-" << aScale << " / " << static_cast<double>(b) << "e-" << bScale;
    }
}

TEST(Decimal, DivisionGivesTheRecordedQuotients) {
    struct Case {
        const char *a, *b, *quotient;
    };
    // The included table is pasted into this initializer, so its rows must be braced triples of
    // strings, separated by commas.
    const Case cases[] = {
#include "engine/tests/DecimalQuotientTable.inc"
    };
    for (const Case& c : cases) EXPECT_EQ(QuotientText(D(c.a), D(c.b)), c.quotient) << c.a << " / " << c.b;
}

TEST(Decimal, BinaryConversionIsTheNearestValueToItsText) {
    // Halfway cases go to the even neighbour.
    EXPECT_EQ(D("9007199254740993").ToDouble(), 9007199254740992.0);
    // From 2^53 = 9007199254740992 on, doubles are 2 apart, so this odd number lies midway between
    // ...994 and ...996 and goes to the one with the even mantissa.
    EXPECT_EQ(D("9007199254740995").ToDouble(), 9007199254740996.0);
    EXPECT_EQ(D("9007199254740993.0000000000").ToDouble(), 9007199254740992.0);
    // The last decimal place lifts the value just over halfway, so no digit may be dropped before
    // rounding.
    EXPECT_EQ(D("9007199254740993.0000000001").ToDouble(), 9007199254740994.0);
    // The same for floats, which are 2 apart from 2^24 = 16777216 on.
    EXPECT_EQ(D("16777217").ToFloat(), 16777216.0f);
    EXPECT_EQ(D("16777219").ToFloat(), 16777220.0f);
    EXPECT_EQ(D("-16777217.00000000000000000001").ToFloat(), -16777218.0f);
    EXPECT_EQ(D("0.0000000000000000000000000001").ToDouble(), 1e-28);
    EXPECT_EQ(Decimal::MaxValue().ToFloat(), 79228162514264337593543950335.0f);
    EXPECT_EQ(D("-0.000").ToDouble(), 0.0);
    Operands operands;
    for (int i = 0; i < 200000; ++i) {
        const Decimal d =
            FromCoefficient(operands.Coefficient(), static_cast<int>(operands.Next() % 29), operands.Next() & 1);
        const std::string text = d.ToString();
        double asDouble = 0;
        float asFloat = 0;
        // from_chars gives the nearest binary value to the text, read separately as double and as
        // float so that the float is not rounded twice.
        std::from_chars(text.data(), text.data() + text.size(), asDouble);
        std::from_chars(text.data(), text.data() + text.size(), asFloat);
        ASSERT_EQ(d.ToDouble(), asDouble) << text;
        ASSERT_EQ(d.ToFloat(), asFloat) << text;
    }
}

namespace {
// The conversion by way of text: `digits` significant digits printed, the plain number read back
// and its trailing zeros dropped.
std::string ViaText(double value, int digits) {
    char buf[64];
    // Prints one digit before the point and digits - 1 after it. The sign is left out here and put
    // back when the number is parsed.
    const auto printed =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, digits - 1);
    const std::string text(buf, printed.ptr);
    const size_t e = text.find('e');
    std::string mantissa;
    for (char c : text.substr(0, e))
        if (c != '.') mantissa += c;
    // Makes the mantissa a whole number: 2.5 at 7 digits prints as 2.500000e+00, which becomes
    // 2500000 with exponent -6.
    const int exponent = std::stoi(text.substr(e + 1)) - (digits - 1);
    std::string plain;
    if (exponent >= 0) {
        plain = mantissa + std::string(static_cast<size_t>(exponent), '0');
    } else if (static_cast<int>(mantissa.size()) > -exponent) {
        plain = mantissa;
        // With 2500000 and -6 the point goes in at index 1, giving 2.500000.
        plain.insert(plain.size() - static_cast<size_t>(-exponent), ".");
    } else {
        // The value is below 1 and needs zeros after the point: 0.00025 has mantissa 2500000 and
        // exponent -10, so three zeros go in front.
        plain = "0." + std::string(static_cast<size_t>(-exponent) - mantissa.size(), '0') + mantissa;
    }
    std::string result;
    try {
        // Parse also rounds at the 28th decimal place and throws for values that are too large.
        result = Decimal::Parse((value < 0 ? "-" : "") + plain).ToString();
    } catch (const engine::OverflowException&) {
        return "overflow";
    }
    // Zeros are dropped only after a decimal point; those of a whole number such as 100 count.
    if (result.find('.') != std::string::npos) {
        while (result.back() == '0') result.pop_back();
        if (result.back() == '.') result.pop_back();
    }
    // A small negative value can round to nothing, and its zero is expected without a sign.
    return result == "-0" ? "0" : result;
}

std::string FromBinaryText(double value, bool single) {
    try {
        return (single ? Decimal::FromFloat(static_cast<float>(value)) : Decimal::FromDouble(value)).ToString();
    } catch (const engine::OverflowException&) {
        return "overflow";
    }
}
}  // namespace

TEST(Decimal, FromBinaryRoundsTheExactValueToItsSignificantDigits) {
    // Halfway on the exact value goes to the even digit.
    EXPECT_EQ(Decimal::FromDouble(1000000000000005.0).ToString(), "1000000000000000");
    // Only 15 of the 16 digits are kept, and the dropped 5 is an exact tie, so the odd 1 before it
    // goes up to 2.
    EXPECT_EQ(Decimal::FromDouble(1000000000000015.0).ToString(), "1000000000000020");
    EXPECT_EQ(Decimal::FromFloat(10000005.0f).ToString(), "10000000");
    EXPECT_EQ(Decimal::FromFloat(10000015.0f).ToString(), "10000020");
    // The rounding carries through every digit, and the zeros it leaves are dropped.
    EXPECT_EQ(Decimal::FromDouble(0.999999999999999944).ToString(), "1");
    EXPECT_EQ(Decimal::FromDouble(-7.9228162514264e28).ToString(), "-79228162514264000000000000000");
    // Just above the largest value, 7.9228162514264337...e28, while the value in the line before
    // lies just below it.
    EXPECT_THROW((void)Decimal::FromDouble(7.92281625142644e28), engine::OverflowException);
    EXPECT_EQ(Decimal::FromDouble(5e-29).ToString(), "0");
    EXPECT_EQ(Decimal::FromDouble(5.1e-29).ToString(), "0.0000000000000000000000000001");
    Operands operands;
    for (int i = 0; i < 200000; ++i) {
        // Any mantissa, magnitudes from 1e-33 to 1e31.
        const double value = std::ldexp(static_cast<double>(operands.Next() >> 11) * (operands.Next() & 1 ? -1 : 1),
                                        static_cast<int>(operands.Next() % 210) - 163);
        const bool single = i % 2;
        // Narrowed first, so that ViaText prints the same value that FromFloat receives; the
        // double would have digits the float has lost.
        const double converted = single ? static_cast<double>(static_cast<float>(value)) : value;
        ASSERT_EQ(FromBinaryText(value, single), ViaText(converted, single ? 7 : 15)) << value;
    }
}
