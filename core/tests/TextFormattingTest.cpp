/*
 * Pins the exact output of the string, number, time and character helpers, mostly as tables that
 * pair a computed text with the text expected. ExpectAll compares such a table row by row, while
 * exceptions and results that are not text get their own expectations beside it. A table is built
 * in full before its first row is compared, so an input that throws would end the test early and
 * belongs in EXPECT_THROW instead. The probability check draws from the global random generator,
 * which it seeds first.
 */
#include "core/extensions/CharExtension.h"
#include "core/extensions/CustomStringExtension.h"
#include "core/extensions/CustomTimeExtension.h"
#include "core/extensions/DateTimeEx.h"
#include "core/extensions/NumberExtension.h"
#include "core/extensions/StringExtension.h"
#include "engine/runtime/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using engine::Decimal;
using CSE = CustomStringExtension;
using NE = NumberExtension;
using SE = StringExtension;

namespace {
// `actual` owns its text because the helpers' results are temporaries. `expected` is only a
// pointer, so it must be non-null and outlive the ExpectAll call, as literals and `emoji.c_str()`
// below do.
struct TextCase {
    std::string actual;
    const char* expected;
};
// EXPECT_EQ does not stop at a mismatch, so one run shows each row that differs.
void ExpectAll(std::initializer_list<TextCase> cases) {
    int row = 0;
    for (const TextCase& c : cases) EXPECT_EQ(c.actual, c.expected) << "row " << row++;
}
}  // namespace

TEST(CustomStringExtension, CreditsAndCents) {
    // Halves round away from zero (1234.5 to 1,235 and -2.5 to -3), and a value that rounds to
    // zero loses its minus sign. Text that is not a whole number, such as "abc" or "12.5", comes
    // back unchanged. CentToCredit cuts instead of rounding: 123456 cents are 1234.56 and give
    // 1,234. MilliToCent keeps two decimals, MilliToCredit at most one.
    ExpectAll({
        {CSE::ToCredit(1234567), "1,234,567"},
        {CSE::ToCredit(-1500), "-1,500"},
        {CSE::ToCredit(0), "0"},
        {CSE::ToCredit(int64_t{9000000000}), "9,000,000,000"},
        {CSE::ToCredit(1234.5), "1,235"},
        {CSE::ToCredit(-2.5), "-3"},
        {CSE::ToCredit(-0.4), "0"},
        {CSE::ToCredit(1234.5f), "1,235"},
        {CSE::ToCredit(Decimal::Parse("1234.5")), "1,235"},
        {CSE::ToCredit("abc"), "abc"},
        {CSE::ToCredit("0"), "0"},
        {CSE::ToCredit(" 1234"), "1,234"},
        {CSE::ToCredit(std::string("-1500")), "-1,500"},
        {CSE::ToCredit("12.5"), "12.5"},
        {CSE::ToCent(int64_t{123456}), "1,234.56"},
        {CSE::ToCent(-5), "-0.05"},
        {CSE::ToCent(Decimal(5)), "0.05"},
        {CSE::ToCent(100.5), "1.01"},  // 1.005 reduced to 15 digits rounds up
        {CSE::CentToCredit(123456), "1,234"},
        {CSE::CentToCredit(-199), "-1"},
        {CSE::MilliToCent(123456), "123.46"},
        {CSE::MilliToCredit(int64_t{123456}), "123.5"},
        {CSE::MilliToCredit(2000), "2"},
        {CSE::MilliToCredit(-1), "0"},
    });
    // A missing text stays missing, so a caller can still tell it from "0".
    EXPECT_EQ(CSE::ToCredit(std::optional<std::string>()), std::nullopt);
}

TEST(CustomStringExtension, ShortForms) {
    // With `true`, shortening starts at 1,000 and keeps a decimal; with `false` it starts at a
    // million and shows whole units. The unit is chosen before rounding, so 999999 gives 1,000k
    // and not 1M. Numbers are rounded but text is cut: 1999999 gives 2,000k, "1999999" gives
    // 1,999k. The third argument is not a plain count of decimals: for 1234567, 1 gives 1.2M, 2
    // gives 1.235M and 3 gives 1.23457M.
    ExpectAll({
        {CSE::ToShorter(999, true), "999"},
        {CSE::ToShorter(1000, true), "1k"},
        {CSE::ToShorter(1500, true), "1.5k"},
        {CSE::ToShorter(12345, true), "12.3k"},
        {CSE::ToShorter(999999, true), "1,000k"},
        {CSE::ToShorter(1250000, true), "1.3M"},
        {CSE::ToShorter(1950000, true), "2M"},
        {CSE::ToShorter(2000000000, true), "2B"},
        {CSE::ToShorter(-5000, true), "-5,000"},
        {CSE::ToShorter(999999, false), "999,999"},
        {CSE::ToShorter(1234567, false), "1,235k"},
        {CSE::ToShorter(1234567890, false), "1,235M"},
        {CSE::ToShorter(999999999, false), "1,000,000k"},
        {CSE::ToShorter(1999999, false), "2,000k"},
        {CSE::ToShorter(int64_t{5000000000}, true), "5B"},
        {CSE::ToShorter(1500.0f, true), "1.5k"},
        {CSE::ToShorter(int64_t{1234567}, true, 2), "1.235M"},
        {CSE::ToShorter(int64_t{12345}, true, 2), "12.345k"},
        {CSE::ToShorter(int64_t{1000000}, true, 2), "1M"},
        {CSE::ToShorter(int64_t{1234567}, true, 1), "1.2M"},
        {CSE::ToShorter(int64_t{1234567}, true, 3), "1.23457M"},
        {CSE::ToShorter(int64_t{1234567}, false, 2), "1,235k"},
        {CSE::ToShorter("1999999", false), "1,999k"},
        {CSE::ToShorter("1999999999", false), "1,999M"},
        {CSE::ToShorter(" 12345", true), "12.3k"},
        {CSE::ToShorter("500", true), "500"},
        {CSE::ToShorter("", true), ""},
    });
    EXPECT_THROW(CSE::ToShorter("abc", true), engine::FormatException);
    // This number would fit in 64 bits, so the text form is held to a narrower range than the
    // int64_t form.
    EXPECT_THROW(CSE::ToShorter("99999999999", true), engine::OverflowException);
    // A null pointer is an error here, although an empty text simply returns empty.
    EXPECT_THROW(CSE::ToShorter(static_cast<const char*>(nullptr), true), std::invalid_argument);
}

TEST(CustomStringExtension, CuttingAndSmallTexts) {
    // The literal is split because a hex escape takes as many hex digits as follow, and "b" is
    // one. The emoji is four bytes in UTF-8 and two units in UTF-16, which makes the whole text
    // four units long.
    const std::string emoji =
        "a\xF0\x9F\x98\x80"
        "b";
    // CutString counts UTF-16 units and does not split a pair: a limit of 3 keeps "a" and the
    // emoji, while 2 has room for only half the emoji and leaves "a". The item limit is inclusive,
    // so 99 of 99 still reads x99.
    ExpectAll({
        {CSE::CutString(std::optional<std::string>(), 3), ""},
        {CSE::CutString("", 3), ""},
        {CSE::CutString("abcdef", 3), "abc"},
        {CSE::CutString("ab", 3), "ab"},
        {CSE::CutString(emoji, 4), emoji.c_str()},
        {CSE::CutString(emoji, 3), "a\xF0\x9F\x98\x80"},
        {CSE::CutString(emoji, 2), "a"},
        {CSE::ToLimitItemCount(120, 99), "99+"},
        {CSE::ToLimitItemCount(5, 99), "x5"},
        {CSE::ToLimitItemCount(99, 99), "x99"},
        {CSE::FilterEmoji(emoji + "\xE4\xB8\xAD"), "ab\xE4\xB8\xAD"},
        {CSE::SetColor("x", "#fff"), "<color=#fff>x</color>"},
    });
    EXPECT_THROW(CSE::CutString("abc", -1), std::out_of_range);
    // The integer form divides in whole numbers, so 1999999 gives 1 and the fraction is lost; the
    // float form keeps it.
    EXPECT_EQ(CSE::RatioToMultiply(1500000), 1.0f);
    EXPECT_EQ(CSE::RatioToMultiply(1999999), 1.0f);
    EXPECT_EQ(CSE::RatioToMultiply(1500000.0f), 1.5f);
    EXPECT_EQ(CSE::RatioToMultiply(1999999.0f), 1999999.0f / 1000000.0f);
}

TEST(StringExtension, EmptinessAndCombining) {
    EXPECT_TRUE(SE::ExIsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(SE::ExIsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(SE::ExIsNullOrEmpty(""));
    // The lower-case word "null" counts as empty, but other spellings do not.
    EXPECT_TRUE(SE::ExIsNullOrEmpty("null"));
    EXPECT_FALSE(SE::ExIsNullOrEmpty("Null"));
    EXPECT_FALSE(SE::ExIsNullOrEmpty(std::string("NULL")));
    // This helper tests for real emptiness only, so the word "null" is kept and not replaced.
    EXPECT_EQ(SE::ExIfNullOrEmptyThen(std::string("null"), std::string("x")), "null");
    EXPECT_EQ(SE::ExIfNullOrEmptyThen(std::string(""), std::string("x")), "x");
    EXPECT_EQ(SE::ExIfNullOrEmptyThen(std::nullopt, std::string("x")), "x");
    // Placeholders count from 1, so {0} and numbers without an argument stay as written. Arguments
    // are put in one after another, and text already inserted is searched again: "{1}{2}" with
    // "{2}" and "b" becomes "{2}{2}", then "bb". A date needs at least eight characters, and what
    // follows them is ignored.
    ExpectAll({
        {SE::ExCombineString("advside/{1}/{2}", "a", 3), "advside/a/3"},
        {SE::ExCombineString("{1}{2}", "{2}", "b"), "bb"},
        {SE::ExCombineString("{0}{1}{3}", true), "{0}True{3}"},
        {SE::ExCombineString("{1}-{10}", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j"), "a-j"},
        {SE::ExCombineString("{10}", "a"), "{10}"},
        {SE::ExCombineString("{1}:{1}", int64_t{-7}), "-7:-7"},
        {SE::ExCombineString("[SystemString]:{1} string is Null", std::string("key")),
         "[SystemString]:key string is Null"},
        {SE::ExCombineString("{1}", 0.5), "0.5"},
        {SE::ExRemoveExtension("dir.old/file"), "dir"},
        {SE::ExRemoveExtension("a.b.c"), "a.b"},
        {SE::ExRemoveExtension("noext"), "noext"},
        {SE::ExGetYYYYMMDD("20190315"), "2019/03/15"},
        {SE::ExGetYYYYMMDD("2019031512"), "2019/03/15"},
        {SE::ExGetYYYYMMDD("2019031"), ""},
        {SE::ExGetYYYYMMDD(std::optional<std::string>()), ""},
        {SE::ExMd5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {SE::ExBase64("foobar"), "Zm9vYmFy"},
    });
}

TEST(StringExtension, SpecialSymbolsFollowDotNetWordClass) {
    struct Case {
        const char* text;
        bool special;
    };
    // The .NET word class takes letters, non-spacing marks, decimal digits and connector
    // punctuation. The underscore belongs to that class too, yet it is reported as special, while
    // the connector U+203F is not.
    const Case cases[] = {
        {"abc123", false},
        {"\xE4\xB8\xAD\xE6\x96\x87", false},  // CJK letters
        {"e\xCC\x81", false},                 // e + combining acute (non-spacing mark)
        {"a\xE2\x80\xBF"
         "b",
         false},  // connector punctuation U+203F
        {"ab_c", true},
        {"ab c", true},
        {"a!b", true},
        {"x\xC2\xB2", true},  // superscript two is a number but not a decimal digit
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SE::ExIncludeSpecialSymbol(c.text), c.special) << c.text;
}

TEST(StringExtension, AnalyticsNumberLists) {
    using V = std::vector<int32_t>;
    EXPECT_EQ(SE::ExAnalyticsStringNum("1,3,5-8"), (V{1, 3, 5, 6, 7, 8}));
    // A part with a leading dash and a range that runs backwards add nothing and raise no error.
    EXPECT_EQ(SE::ExAnalyticsStringNum("-5,8-5,4"), (V{4}));
    // Only the first two numbers of a part form the range; the third is ignored.
    EXPECT_EQ(SE::ExAnalyticsStringNum("1-2-3"), (V{1, 2}));
    EXPECT_EQ(SE::ExAnalyticsStringNum(" 7 "), (V{7}));
    EXPECT_EQ(SE::ExAnalyticsStringNum("null"), V{});
    EXPECT_EQ(SE::ExAnalyticsStringNum(std::optional<std::string>()), V{});
    // The range ends at the largest integer instead of wrapping around forever.
    EXPECT_EQ(SE::ExAnalyticsStringNum("2147483646-2147483647"), (V{2147483646, 2147483647}));
    EXPECT_THROW(SE::ExAnalyticsStringNum("1,x"), engine::FormatException);
    // An empty part between commas is an error and is not skipped.
    EXPECT_THROW(SE::ExAnalyticsStringNum("1,,2"), engine::FormatException);
    EXPECT_THROW(SE::ExAnalyticsStringNum("99999999999"), engine::OverflowException);
}

TEST(NumberExtension, GroupedAndChineseNumbers) {
    // ExFormatCurrency cuts lower digits: 123456 is 12 萬 with 3456 left, of which only 3千 is
    // shown, and 10999 has no full thousand left, so it gives 1萬. The 億 unit starts above
    // 100000000, not at it, and only in the 64-bit form; the 32-bit form stays with 萬.
    ExpectAll({
        {NE::ExFormatNumberWithComma(1234567), "1,234,567"},
        {NE::ExFormatNumberWithComma(0), "0"},
        {NE::ExFormatNumberWithComma(-1234), "-1,234"},
        {NE::ExFormatNumberWithComma(int64_t{-9000000000}), "-9,000,000,000"},
        {NE::ExFormatCurrency(9999), "9999"},
        {NE::ExFormatCurrency(-50000), "-50000"},
        {NE::ExFormatCurrency(10999), "1萬"},
        {NE::ExFormatCurrency(123456), "12萬3千"},
        {NE::ExFormatCurrency(120000), "12萬"},
        {NE::ExFormatCurrency(2000000000), "200000萬"},
        {NE::ExFormatCurrency(int64_t{250000000}), "2億"},
        {NE::ExFormatCurrency(int64_t{100000000}), "10000萬"},
        {NE::ExFormatCurrency(int64_t{100000001}), "1億"},
        {NE::ExFormatChinese(2345), "二千三百四十五"},
        {NE::ExFormatChinese(105), "一百五"},
        {NE::ExFormatChinese(12345), "一萬二千三百四十五"},
        {NE::ExFormatChinese(10), "十"},
        {NE::ExFormatChinese(15), "十五"},
        {NE::ExFormatChinese(20), "二十"},
        {NE::ExFormatChinese(0), ""},
    });
    // The largest 32-bit value must still produce some text; its wording is not fixed here.
    EXPECT_FALSE(NE::ExFormatChinese(2147483647).empty());
    EXPECT_THROW(NE::ExFormatChinese(-1), std::invalid_argument);
}

TEST(NumberExtension, Durations) {
    // 3725 s is 1 h 2 min 5 s, and 90061 s is one day plus 1 h 1 min 1 s. Where no larger unit is
    // shown, the leading one keeps growing: 62:05 in minutes, 25:01:01 in hours.
    // ExFormatTimeDDHHMMSS drops the seconds once there is a full day, while V2 keeps them; below
    // a day both use the clock form.
    ExpectAll({
        {NE::ExFormatTime(3725), "1時2分5秒"},
        {NE::ExFormatTime(45), "45秒"},
        {NE::ExFormatTime(3600), "1時0秒"},
        {NE::ExFormatTime(0), "0秒"},
        {NE::ExFormatTimeHHMM(3725), "01:02"},
        {NE::ExFormatTimeMMSS(3725), "62:05"},
        {NE::ExFormatTimeHHMMSS(3725), "01:02:05"},
        {NE::ExFormatTimeHHMMSS(90061), "25:01:01"},
        {NE::ExFormatTimeHHMMSS(-61), "00:-01:-01"},
        {NE::ExFormatTimeHHMMSS(359999), "99:59:59"},
        {NE::ExFormatTimeHHMMSS(360000), "100:00:00"},
        {NE::ExFormatTimeDDHHMMSS(90061), "01日01時01分"},
        {NE::ExFormatTimeDDHHMMSS(3725), "01:02:05"},
        {NE::ExFormatTimeDDHHMM(3725), "00日01時02分"},
        {NE::ExFormatTimeDDHHMMSSV2(90061), "01日01時01分01秒"},
        {NE::ExFormatTimeDDHHMMSSV2(3725), "01:02:05"},
    });
}

TEST(NumberExtension, SinglePrecisionRatesAndPercentages) {
    struct Case {
        int32_t num, percent, expected;
    };
    // Results are rounded up after a product in single precision. 0.15f lies slightly above 0.15,
    // so 100 and 200 times it land just over 15 and 30 and give 16 and 31, while 1000 times it
    // rounds back to exactly 150. Doing that product in double would give 151, so the float type
    // is part of the result.
    const Case cases[] = {{100, 15, 16}, {200, 15, 31}, {1000, 15, 150}, {200, 10, 20},
                          {3, 10, 1},    {0, 50, 0},    {-3, 50, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(NE::ExMultipliedByPercent(c.num, c.percent), c.expected) << c.num << "," << c.percent;
    EXPECT_EQ(NE::ExPercentToRate(15), 0.15f);
    // Division by zero yields 0 instead of infinity.
    EXPECT_EQ(NE::ExToDivide(1, 0), 0.0f);
    EXPECT_EQ(NE::ExToDivide(1, 4), 0.25f);
    // The fixed seed makes the draws repeatable. The bounds are exact: 0 percent must miss and 100
    // percent must hit on each of the 200 draws.
    engine::Random::Global().SetSeed(11);
    int hits0 = 0, hits100 = 0;
    for (int i = 0; i < 200; ++i) {
        hits0 += NE::ExIsProbability(0);
        hits100 += NE::ExIsProbability(100);
    }
    EXPECT_EQ(hits0, 0);
    EXPECT_EQ(hits100, 200);
}

TEST(TimeExtensions, EpochConversionsAndTemplates) {
    engine::DateTime zero = CustomTimeExtension::ToDateTime(0);
    EXPECT_EQ(zero.ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-01 00:00:00");
    EXPECT_EQ(zero.Kind(), engine::DateTimeKind::Unspecified);
    // The values cover the epoch, a time with milliseconds, one just over a day before the epoch,
    // and the last millisecond of the year 9999.
    for (int64_t ms : {int64_t{0}, int64_t{1553000000123}, int64_t{-86400001}, int64_t{253402300799999}}) {
        EXPECT_EQ(CustomTimeExtension::ToTimestamp(CustomTimeExtension::ToDateTime(ms)), ms);
    }
    // ToDateTimeV2 takes seconds and returns local time. Comparing with the epoch in local time
    // keeps the check independent of the machine's time zone.
    engine::DateTime local = engine::DateTime::UnixEpoch(engine::DateTimeKind::Utc).ToLocalTime();
    EXPECT_EQ(CustomTimeExtension::ToDateTimeV2(60) - local, 60 * engine::DateTime::TicksPerSecond);
    EXPECT_EQ(DateTimeEx::GetUTCByTimeStamp(0), local);
    EXPECT_EQ(DateTimeEx::GetDateByInt(2019031514).ToString("yyyy-MM-dd HH:mm:ss"), "2019-03-15 14:00:00");
    // The digits are read as year, month, day and hour, so this asks for month 13 and the next
    // line for hour 24.
    EXPECT_THROW(DateTimeEx::GetDateByInt(2019133114), std::out_of_range);
    EXPECT_THROW(DateTimeEx::GetDateByInt(2019031524), std::out_of_range);
    ExpectAll({
        {DateTimeEx::GetTimeFormatBySec(3725, "{h}:{m}:{s}"), "01:02:05"},
        {DateTimeEx::GetTimeFormatBySec(90061, "{h}h {m}{m}"), "25h 0101"},
        {DateTimeEx::GetMinSecFormaBySec(125, "{m}:{s}"), "02:05"},
        {DateTimeEx::GetMinSecFormaBySec(605, "{m}:{s}"), "10:05"},
        {DateTimeEx::GetMinSecFormaBySec(3599, "{m}:{s}"), "59:59"},
    });
}

TEST(CharExtension, WidthClassFromHexDigits) {
    // The width follows the number of hex digits in the code: tab is 9, one digit, width 0; 'A' is
    // 41 and FFF has three digits, width 1; four digits, from 1000 up, give 2.
    EXPECT_EQ(CharExtension::ExCalcLength(u'\t'), 0);
    EXPECT_EQ(CharExtension::ExCalcLength(u'A'), 1);
    EXPECT_EQ(CharExtension::ExCalcLength(char16_t{0xFFF}), 1);
    EXPECT_EQ(CharExtension::ExCalcLength(char16_t{0x1000}), 2);
    EXPECT_EQ(CharExtension::ExCalcLength(u'\u4E00'), 2);
}
