/*
 * Checks which texts parse as numbers under .NET rules and what value they give. TryParse and
 * TryParseHex answer with a bool and write the number to their second argument, while ParseInt32
 * throws, with different exceptions for a number out of range and a text that is no number.
 */
#include "engine/runtime/NetParse.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::NetParse;

TEST(NetParse, IntegersAllowBlanksAndOneSignOnly) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Blanks may surround the number but not split it, so " 1234 " parses and "- 5" does not. The
    // limits are tested from both sides: 2147483647 fits, and one more fails without wrapping.
    const Case cases[] = {
        {"1234", true, 1234},
        {" 1234 ", true, 1234},
        {"-5", true, -5},
        {"+7", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},
        {"1,234", false, 0},
        {"12a", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.0", false, 0},
        {"0x10", false, 0},
        {"- 5", false, 0},
    };
    for (const Case& c : cases) {
        // 99 is a marker that no case expects, so it shows that a failed parse leaves the variable
        // as it was.
        int32_t v = 99;
        EXPECT_EQ(NetParse::TryParse(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 99) << c.text;
    }
    int64_t big = 0;
    EXPECT_TRUE(NetParse::TryParse("-9223372036854775808", big));
    EXPECT_EQ(big, INT64_MIN);
    EXPECT_FALSE(NetParse::TryParse("9223372036854775808", big));
    uint32_t u = 0;
    // A negative number must fail for an unsigned type and not wrap to 4294967295.
    EXPECT_FALSE(NetParse::TryParse("-1", u));
    EXPECT_THROW(NetParse::ParseInt32("99999999999"), engine::OverflowException);
    EXPECT_THROW(NetParse::ParseInt32("abc"), engine::FormatException);
}

TEST(NetParse, FloatingPointStyle) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // Values too large become infinity and values too small become 0, and both still count as
    // parsed. 0.0001e-320 is 1e-324, less than half the smallest double, so it gives 0, while
    // 1e-310 is still representable. Commas are skipped after a first digit wherever they stand,
    // so "1,,2" is 12, but ",5" fails.
    const Case cases[] = {
        {"1.5", true, 1.5},
        {" -2.25e2 ", true, -225},
        {"1,234.5", true, 1234.5},
        {".5", true, 0.5},
        {"5.", true, 5},
        {"1e400", true, INFINITY},
        {"-1.5e400", true, -INFINITY},
        {"1e-400", true, 0},
        {"0.0001e-320", true, 0},
        {"1e-310", true, 1e-310},
        {"-Infinity", true, -INFINITY},
        {"1e", false, 0},
        {"abc", false, 0},
        {"1.2.3", false, 0},
        {",5", false, 0},
        {"1,,2", true, 12},
        {"0x1p3", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        double v = 99;
        EXPECT_EQ(NetParse::TryParse(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    // NaN is unequal to itself, so the table's EXPECT_EQ could not check it.
    double nan = 0;
    EXPECT_TRUE(NetParse::TryParse("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
    float f = 0;
    EXPECT_TRUE(NetParse::TryParse("0.1", f));
    EXPECT_EQ(f, 0.1f);
    engine::Decimal d;
    EXPECT_TRUE(NetParse::TryParse("1.50", d));
    EXPECT_EQ(d.ToString(), "1.50");
    uint64_t hex = 0;
    // Hex input may have blanks around it and mix upper and lower case, but takes no 0x prefix.
    EXPECT_TRUE(NetParse::TryParseHex(" ff00AA ", hex));
    EXPECT_EQ(hex, 0xff00aau);
    EXPECT_FALSE(NetParse::TryParseHex("0xff", hex));
}
