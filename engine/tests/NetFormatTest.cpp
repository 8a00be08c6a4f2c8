/*
 * Pins the text that number formatting gives for .NET format strings, mostly through tables of
 * value, format and expected text. Doubles and floats are checked in two modes, Current and
 * Legacy, which differ in how many digits they start from and how they round ties. Integers and
 * decimals take no mode. The last tests cover the errors for bad formats, the limit on precision,
 * and composite strings that place several arguments in one text.
 */
#include "engine/runtime/NetFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Decimal;
using engine::FloatFormatting;
using engine::NetFormat;

namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

struct IntCase {
    int64_t value;
    const char* format;
    const char* expected;
};

// The value is held as text because a decimal keeps its trailing zeros: "1.50" and "1.5" are equal
// numbers but print differently, and a double could not carry that difference.
struct TextCase {
    const char* value;
    const char* format;
    const char* expected;
};

}  // namespace

TEST(NetFormat, DoublesFollowTheCurrentRuntime) {
    // The same number can round differently by kind of format. The double written 1.005 is really
    // slightly below it, so "F2" gives 1.00, while a custom format first cuts it to 15 digits,
    // 1.00500000000000, and rounds that tie up to 1.01. In the same way 0.15 lies just below its
    // tie and gives 0.1 with "F1", and 0.45 just above and gives 0.5. With sections, the choice
    // follows the rounded value: -0.001 becomes 0.00 at two decimals and so takes the third
    // section. Two commas at the end of the integer part divide by a million.
    const DoubleCase cases[] = {
        // Shortest round-trip text for the empty format, "G" and "R".
        {0.1 + 0.2, "", "0.30000000000000004"},
        {1.0 / 3, "", "0.3333333333333333"},
        {1234.5, "", "1234.5"},
        {1e16, "", "10000000000000000"},
        {1e17, "", "1E+17"},
        {0.0001, "", "0.0001"},
        {0.00001, "G", "1E-05"},
        {-0.0, "", "-0"},
        {std::numeric_limits<double>::max(), "R", "1.7976931348623157E+308"},
        {123456789.0, "G", "123456789"},
        {12345.6789, "G7", "12345.68"},
        {123456789.0, "G7", "1.234568E+08"},
        // Fixed decimals round the exact binary value, ties to even.
        {1234.5, "N0", "1,234"},
        {2.5, "F0", "2"},
        {3.5, "F0", "4"},
        {0.5, "F0", "0"},
        {0.125, "F2", "0.12"},
        {0.375, "F2", "0.38"},
        {1.005, "F2", "1.00"},
        {0.0046, "F2", "0.00"},
        {0.006, "F2", "0.01"},
        {0.05, "F1", "0.1"},
        {0.15, "F1", "0.1"},
        {0.45, "F1", "0.5"},
        {-0.4, "N0", "-0"},
        {1234.5678, "N2", "1,234.57"},
        {1234567.891, "N", "1,234,567.89"},
        {-1234567.891, "N1", "-1,234,567.9"},
        {12345.6789, "F", "12345.68"},
        {12345.6789, "F6", "12345.678900"},
        {12345.6789, "E", "1.234568E+004"},
        {12345.6789, "e4", "1.2346e+004"},
        {-0.000123, "E2", "-1.23E-004"},
        {0.5, "P", "50.00 %"},
        {-0.1234, "P1", "-12.3 %"},
        {1234.567, "C",
         "\xC2\xA4"
         "1,234.57"},
        {-1234.567, "C",
         "(\xC2\xA4"
         "1,234.57)"},
        // Custom formats take 15 significant digits, then round half away from zero.
        {1234.5, "#,0", "1,235"},
        {-2.5, "#,0", "-3"},
        {1.25, "0.0", "1.3"},
        {1.005, "#,0.00", "1.01"},
        {0.005, "#,0.00", "0.01"},
        {123.456, "0.##", "123.46"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {123456.0, "#,0.#", "123,456"},
        {123.45, "#,0.#", "123.5"},
        {-0.4, "#,0", "-0"},
        {0.1234, "0.0%", "12.3%"},
        {1234567.0, "#,##0,,", "1"},
        {1e6, "0.00E+00", "1.00E+06"},
        {0.00123, "0.0e0", "1.2e-3"},
        {1234.0, "'#'0", "#1234"},
        {5.0, "#;(#);zero", "5"},
        {-5.0, "#;(#);zero", "(5)"},
        {0.0, "#;(#);zero", "zero"},
        {-0.001, "0.00;(0.00);zero", "zero"},
        {std::nan(""), "N2", "NaN"},
        {std::numeric_limits<double>::infinity(), "", "Infinity"},
        {-std::numeric_limits<double>::infinity(), "#,0", "-Infinity"},
    };
    for (const DoubleCase& c : cases) {
        // The mode is passed explicitly, since a call without one may use different rules for the
        // same value.
        EXPECT_EQ(NetFormat::ToString(c.value, c.format, FloatFormatting::Current), c.expected)
            << c.value << " " << c.format;
    }
}

// A float has to be formatted from its own shortest digits. Widened to double first, 0.1f would
// show as 0.10000000149011612.
TEST(NetFormat, FloatsUseSinglePrecisionDigits) {
    EXPECT_EQ(NetFormat::ToString(0.1f, "", FloatFormatting::Current), "0.1");
    EXPECT_EQ(NetFormat::ToString(3.14159274f, "", FloatFormatting::Current), "3.1415927");
    EXPECT_EQ(NetFormat::ToString(1e9f, "", FloatFormatting::Current), "1E+09");
    EXPECT_EQ(NetFormat::ToString(16777216.0f, "F0", FloatFormatting::Current), "16777216");
    // Seven significant digits turn 16777216 into 1.677722E+07, so the last place is filled with a
    // zero. The standard format "F0" above keeps the exact value.
    EXPECT_EQ(NetFormat::ToString(16777216.0f, "0", FloatFormatting::Current),
              "16777220");  // custom: 7 significant digits
    EXPECT_EQ(NetFormat::ToString(1.999999f, "#,0.######", FloatFormatting::Current), "1.999999");
    EXPECT_EQ(NetFormat::ToString(2.5f, "N0", FloatFormatting::Current), "2");
}

TEST(NetFormat, LegacyModeStartsFromFifteenDigits) {
    // Cutting to 15 digits comes before the rounding, so 0.1 + 0.2 becomes 0.3 and 1.005 is a true
    // tie that goes up to 1.01. Ties go away from zero here: 2.5 gives 3, where Current gives 2. A
    // result of zero loses its minus sign, as -0.4 with "N0" shows. "R" is the exception that
    // still returns enough digits to read the same double back.
    const DoubleCase cases[] = {
        {0.1 + 0.2, "", "0.3"},
        {1234.5, "N0", "1,235"},
        {2.5, "F0", "3"},
        {-2.5, "N0", "-3"},
        {1.005, "F2", "1.01"},
        {-0.4, "N0", "0"},
        {-0.0, "", "0"},
        {1e15, "", "1E+15"},
        {123456789012345680.0, "", "1.23456789012346E+17"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {-0.001, "#,0.00", "0.00"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(NetFormat::ToString(c.value, c.format, FloatFormatting::Legacy), c.expected)
            << c.value << " " << c.format;
    }
    EXPECT_EQ(NetFormat::ToString(0.1f, "", FloatFormatting::Legacy), "0.1");
    EXPECT_EQ(NetFormat::ToString(1234.5f, "N0", FloatFormatting::Legacy), "1,235");
}

TEST(NetFormat, Integers) {
    // A negative number that has a section of its own loses its automatic minus sign: -7 with
    // "#;minus #" prints the word from the section and then 7. "G3" keeps three significant
    // digits, and 12345 needs five places, so it switches to an exponent, 1.23E+04. "D2" counts
    // digits without the sign, so -5 becomes -05. INT64_MIN is here because its magnitude does not
    // fit in int64_t, so plain negation would overflow.
    const IntCase cases[] = {
        {1234567, "N0", "1,234,567"},
        {-1234, "#,0", "-1,234"},
        {0, "#,0", "0"},
        {5, "D2", "05"},
        {-5, "D2", "-05"},
        {-5, "00", "-05"},
        {123, "00", "123"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {0, "X", "0"},
        {INT64_MIN, "", "-9223372036854775808"},
        {12345, "G3", "1.23E+04"},
        {1234, "N", "1,234.00"},
        {12345, "E", "1.234500E+004"},
        {5, "F", "5.00"},
        {0, "P0", "0 %"},
        {1999, "#,0.##", "1,999"},
        {-7, "#;minus #", "minus 7"},
        {1234567, "#,#", "1,234,567"},
        {42, "\\#0", "#42"},
        // A ';' inside a quoted or escaped literal separates no sections.
        {7, "'a;b' #;\\;#", "a;b 7"},
        {-7, "'a;b' #;\\;#", ";7"},
        // Group separators at every group boundary, also within padding zeros.
        {999, "#,##0", "999"},
        {1000, "#,##0", "1,000"},
        {100000, "#,##0", "100,000"},
        {-1000000, "#,##0", "-1,000,000"},
        {5, "0,000", "0,005"},
        {5, "00,000,000", "00,000,005"},
        {1234567, "#,##0.00", "1,234,567.00"},
        {100, "N0", "100"},
        {1000, "N2", "1,000.00"},
        {123456789, "N0", "123,456,789"},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(NetFormat::ToString(c.value, c.format), c.expected) << c.value << " " << c.format;
    // Hex shows the two's complement bits at the width of the argument's type: -1 gives 8 digits
    // as int32_t, 16 as int64_t and 4 as int16_t. Widening the value before formatting would
    // change the result.
    EXPECT_EQ(NetFormat::ToString(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(NetFormat::ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(NetFormat::ToString(int16_t{-1}, "X"), "FFFF");
    EXPECT_EQ(NetFormat::ToString(INT32_MIN), "-2147483648");
    // This value is above INT64_MAX, so it comes out right only if it stays unsigned all the way.
    EXPECT_EQ(NetFormat::ToString(UINT64_MAX, "N0"), "18,446,744,073,709,551,615");
    EXPECT_EQ(NetFormat::ToString(true), "True");
}

TEST(NetFormat, DecimalsRoundHalfAwayAndKeepTheirScale) {
    // Decimals hold their digits in base ten, so ties are real ties and go away from zero: 0.125
    // with "F2" gives 0.13, where the double gives 0.12. An empty format keeps the scale of the
    // parsed text. Zero prints without a minus sign, also when it results from rounding, as with
    // -0.4 and "N0". The 29-digit entry is the largest decimal, far beyond the digits a double can
    // hold.
    const TextCase cases[] = {
        {"1.50", "", "1.50"},
        {"0.00", "", "0.00"},
        {"-0.00", "", "0.00"},
        {"1234.5", "N0", "1,235"},
        {"-0.4", "N0", "0"},
        {"2.5", "F0", "3"},
        {"0.125", "F2", "0.13"},
        {"1234.5", "G4", "1235"},
        {"-1.5", "#,0", "-2"},
        {"1234567.891", "#,0.00", "1,234,567.89"},
        {"12345.6789", "#,0.#", "12,345.7"},
        {"1234.567", "#,0.###", "1,234.567"},
        {"1000", "#,0.###", "1,000"},
        {"0.05", "#,0.00", "0.05"},
        {"-0.004", "#,0.00", "0.00"},
        {"12.5", "P0", "1,250 %"},
        {"79228162514264337593543950335", "N0", "79,228,162,514,264,337,593,543,950,335"},
        {"100000", "N2", "100,000.00"},
        {"-1234567.891", "N2", "-1,234,567.89"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(NetFormat::ToString(Decimal::Parse(c.value), c.format), c.expected) << c.value << " " << c.format;
    }
}

TEST(NetFormat, BadFormatsThrow) {
    // "D" and "X" are for integers, so fractional types refuse them even when the value is whole,
    // as Decimal(1) is. "R" is refused for an integer, and "Z" is no known specifier.
    EXPECT_THROW(NetFormat::ToString(1.5, "D2"), engine::FormatException);
    EXPECT_THROW(NetFormat::ToString(1.5, "X"), engine::FormatException);
    EXPECT_THROW(NetFormat::ToString(Decimal(1), "X"), engine::FormatException);
    EXPECT_THROW(NetFormat::ToString(5, "R"), engine::FormatException);
    EXPECT_THROW(NetFormat::ToString(5, "Z"), engine::FormatException);
}

TEST(NetFormat, PrecisionGoesUpToNinetyNine) {
    // 99 zeros stand for the longest fraction allowed. Where one place is taken by another digit,
    // substr(1) leaves 98: "D99" of 7 is 98 zeros and the 7, and "E99" of 2.5 is the 5 followed by
    // 98 zeros.
    const std::string zeros(99, '0');
    EXPECT_EQ(NetFormat::ToString(uint8_t{0}, "F99"), "0." + zeros);
    EXPECT_EQ(NetFormat::ToString(7, "D99"), zeros.substr(1) + "7");
    EXPECT_EQ(NetFormat::ToString(Decimal(1), "F99"), "1." + zeros);
    EXPECT_EQ(NetFormat::ToString(2.5, "E99"), "2.5" + zeros.substr(1) + "E+000");
    // The first six are one past the limit, and the last three are huge values that still fit in
    // an int. They must end in an exception too, not in an attempt to build a text of that length.
    for (const char* format :
         {"F100", "D100", "N100", "E100", "G100", "X100", "F300000000", "E300000000", "N999999999"}) {
        SCOPED_TRACE(format);
        EXPECT_THROW(NetFormat::ToString(uint8_t{0}, format), engine::FormatException);
        EXPECT_THROW(NetFormat::ToString(int64_t{-1}, format), engine::FormatException);
        EXPECT_THROW(NetFormat::ToString(1.5, format), engine::FormatException);
        EXPECT_THROW(NetFormat::ToString(1.5f, format), engine::FormatException);
        EXPECT_THROW(NetFormat::ToString(Decimal(1), format), engine::FormatException);
        // The limit must also hold when the format arrives inside a composite item, for example
        // "{0:F100}".
        EXPECT_THROW(NetFormat::Format(std::string("{0:") + format + "}", 1), engine::FormatException);
    }
}

TEST(NetFormat, CompositeFormatting) {
    EXPECT_EQ(NetFormat::Format("{0:N0} of {1}", 1234567, "x"), "1,234,567 of x");
    EXPECT_EQ(NetFormat::Format("{1}:{0:D2}", 5, std::string("m")), "m:05");
    // A positive width pads on the left and a negative one on the right: 42 in width 5 gets three
    // blanks.
    EXPECT_EQ(NetFormat::Format("[{0,5}][{0,-5}]", 42), "[   42][42   ]");
    // Doubled braces stand for literal ones, so the text reads as an open brace, the item {0}, and
    // a close brace.
    EXPECT_EQ(NetFormat::Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(NetFormat::Format("{0:#,0.00}", 1234.5), "1,234.50");
    EXPECT_EQ(NetFormat::Format("{0} {1} {2}", true, 'c', Decimal::Parse("1.10")), "True c 1.10");
    // An optional without a value is formatted as empty text and is no error.
    EXPECT_EQ(NetFormat::Format("<color={0}>{1}</color>", "#fff", std::optional<std::string>()),
              "<color=#fff></color>");
    // Format takes no mode here, and the result is the 15-digit one of Legacy. Current would give
    // 0.30000000000000004.
    EXPECT_EQ(NetFormat::Format("{0}", 0.1 + 0.2), "0.3");
    EXPECT_EQ(NetFormat::Format("{0:yyyy/MM/dd HH:mm}", engine::DateTime(2019, 3, 15, 14, 5)), "2019/03/15 14:05");
    // The four errors are an index with no argument behind it, an item that is not closed, a
    // single closing brace, and an index that is not a number.
    EXPECT_THROW(NetFormat::Format("{1}", 1), engine::FormatException);
    EXPECT_THROW(NetFormat::Format("{0", 1), engine::FormatException);
    EXPECT_THROW(NetFormat::Format("}", 1), engine::FormatException);
    EXPECT_THROW(NetFormat::Format("{x}", 1), engine::FormatException);
}
