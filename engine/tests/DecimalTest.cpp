#include "engine/runtime/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using engine::Decimal;
using engine::MidpointRounding;

namespace {
Decimal D(const char* text) { return Decimal::Parse(text); }
}  // namespace

TEST(Decimal, ArithmeticKeepsScaleAndRoundsHalfToEven) {
    struct Case {
        const char* name;
        Decimal result;
        const char* expected;
    };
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
    EXPECT_THROW((void)(Decimal(1) % D("0.0")), engine::DivideByZeroException);
}

TEST(Decimal, RoundingModes) {
    struct Case {
        const char* value;
        int decimals;
        MidpointRounding mode;
        const char* expected;
    };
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
    EXPECT_EQ(D("-2.9").ToInt64(), -2);
    EXPECT_EQ(D("79228162514264337593543950335").ToString(), Decimal::MaxValue().ToString());
    EXPECT_EQ(Decimal(INT64_MIN).ToString(), "-9223372036854775808");
    EXPECT_EQ(Decimal(UINT64_MAX).ToString(), "18446744073709551615");
    EXPECT_EQ(Decimal(INT64_MIN).ToInt64(), INT64_MIN);
    EXPECT_EQ(Decimal(5, 0, 0, true, 2).ToString(), "-0.05");
    EXPECT_THROW(Decimal(1, 0, 0, false, 29), std::out_of_range);
}

TEST(Decimal, ParseAcceptsNumberStyleAndRoundsExcessDigits) {
    struct Case {
        const char* text;
        const char* expected;
    };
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
        Decimal d(42);
        EXPECT_FALSE(Decimal::TryParse(text, d)) << text;
        EXPECT_EQ(d, Decimal(42));
    }
    EXPECT_THROW(D("abc"), engine::FormatException);
    EXPECT_THROW(D("79228162514264337593543950336"), engine::OverflowException);
}

TEST(Decimal, ComparesByValue) {
    EXPECT_EQ(D("1.0"), D("1.00"));
    EXPECT_EQ(D("-0.0"), D("0"));
    EXPECT_LT(D("-1"), D("0.5"));
    EXPECT_LT(D("-2"), D("-1.5"));
    EXPECT_GT(D("0.30"), D("0.2999999999999999999999999999"));
    EXPECT_LT(D("79228162514264337593543950334"), Decimal::MaxValue());
}

namespace {
__extension__ typedef unsigned __int128 U128;

Decimal FromCoefficient(U128 c, int scale) {
    return Decimal(static_cast<uint32_t>(c), static_cast<uint32_t>(c >> 32), static_cast<uint32_t>(c >> 64), false, scale);
}

// Long division one digit at a time, the plain way the result is defined: as many digits as fit
// in 96 bits up to scale 28, stopping when the remainder is zero, rounded half to even.
std::string ReferenceQuotient(U128 a, int aScale, U128 b, int bScale) {
    const U128 limit = U128{1} << 96;
    U128 q = a / b, r = a % b;
    int scale = aScale - bScale;
    while (scale < 0 || (r != 0 && scale < 28)) {
        const U128 next = q * 10 + r * 10 / b;
        if (q > (limit - 1) / 10 || next >= limit) break;
        q = next;
        r = r * 10 % b;
        ++scale;
    }
    if (r != 0 && (r * 2 > b || (r * 2 == b && (q & 1)))) ++q;
    if (q >= limit) return "overflow";
    return FromCoefficient(q, scale).ToString();
}
}  // namespace

TEST(Decimal, DivisionMatchesDigitByDigitLongDivision) {
    uint64_t x = 0x9E3779B97F4A7C15ull;
    auto next = [&x] {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    };
    for (int i = 0; i < 20000; ++i) {
        const U128 a = next() >> (next() % 64);
        const int aScale = static_cast<int>(next() % 8);
        // Mostly divisors below 2^32 (the usual case), some wider ones.
        const U128 b = (i % 4 == 0 ? next() : next() >> 32) >> (next() % 32) | 1;
        const int bScale = static_cast<int>(next() % 8);
        const std::string expected = ReferenceQuotient(a, aScale, b, bScale);
        if (expected == "overflow") continue;
        EXPECT_EQ((FromCoefficient(a, aScale) / FromCoefficient(b, bScale)).ToString(), expected)
            << static_cast<uint64_t>(a) << "e-" << aScale << " / " << static_cast<uint64_t>(b) << "e-" << bScale;
    }
}
