/*
 * Turns numbers into display text (grouped digits, money in 萬, 千 and 億, clock and day texts,
 * Chinese numerals) and does small percentage sums. Durations are whole seconds split by integer
 * division; the clock and day texts pad their parts through one shared helper, and the day texts
 * share a second one. Nothing is kept between calls.
 */
#include "core/extensions/NumberExtension.h"

#include "core/utility/RandomEx.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Wrapping.h"

#include <cmath>
#include <stdexcept>

using engine::NetFormat;

namespace {

std::string D2(int64_t value) { return NetFormat::ToString(value, "D2"); }

// Whole days are taken out of the hours and leftover seconds are dropped: 90061 gives 1 day, 25 -
// 24 = 1 hour and 1501 % 60 = 1 minute, so 01日01時01分.
std::string DaysHoursMinutes(int64_t time) {
    int64_t days = time / 86400;
    int64_t hours = time / 3600 - days * 24;
    int64_t minutes = (time / 60) % 60;
    return D2(days) + "日" + D2(hours) + "時" + D2(minutes) + "分";
}

}  // namespace

std::string NumberExtension::ExFormatNumberWithComma(int32_t number) { return NetFormat::ToString(number, "#,0"); }
std::string NumberExtension::ExFormatNumberWithComma(int64_t number) { return NetFormat::ToString(number, "#,0"); }

// Amounts under 10000, negative ones included, stay plain digits. From there up, what is left
// under 1000 is cut, not rounded: 10999 gives 1萬.
std::string NumberExtension::ExFormatCurrency(int32_t currency) {
    if (currency < MONEY_10K) return std::to_string(currency);
    std::string text = std::to_string(currency / MONEY_10K) + "萬";
    int32_t thousands = (currency % MONEY_10K) / MONEY_1K;
    if (thousands >= 1) text += std::to_string(thousands) + "千";
    return text;
}

std::string NumberExtension::ExFormatCurrency(int64_t currency) {
    if (currency < MONEY_10K) return std::to_string(currency);
    if (currency > MONEY_100M) return std::to_string(currency / MONEY_100M) + "億";
    std::string text = std::to_string(currency / MONEY_10K) + "萬";
    int64_t thousands = (currency % MONEY_10K) / MONEY_1K;
    if (thousands >= 1) text += std::to_string(thousands) + "千";
    return text;
}

std::string NumberExtension::ExFormatTime(int32_t time) {
    std::string text;
    if (time > 3599) text += std::to_string(time / 3600) + "時";
    int32_t minutes = time / 60 - (time / 3600) * 60;
    if (minutes >= 1) text += std::to_string(minutes) + "分";
    int32_t seconds = time % 60;
    // A negative time leaves a negative remainder, shown as 0: -5 gives 0秒.
    if (seconds < 1) seconds = 0;
    return text + std::to_string(seconds) + "秒";
}

std::string NumberExtension::ExFormatTimeHHMM(int64_t time) {
    // Hours do not wrap at a day: 90000 gives 25:00.
    int64_t hours = time / 3600;
    return D2(hours) + ":" + D2(time / 60 - hours * 60);
}

std::string NumberExtension::ExFormatTimeMMSS(int64_t time) { return D2(time / 60) + ":" + D2(time % 60); }

std::string NumberExtension::ExFormatTimeHHMMSS(int64_t time) {
    int64_t hours = time / 3600;
    return D2(hours) + ":" + D2(time / 60 - hours * 60) + ":" + D2(time - (time / 60) * 60);
}

std::string NumberExtension::ExFormatTimeDDHHMMSS(int64_t time) {
    return time >= 86400 ? DaysHoursMinutes(time) : ExFormatTimeHHMMSS(time);
}

std::string NumberExtension::ExFormatTimeDDHHMM(int64_t time) { return DaysHoursMinutes(time); }

std::string NumberExtension::ExFormatTimeDDHHMMSSV2(int64_t time) {
    if (time < 86400) return ExFormatTimeHHMMSS(time);
    return DaysHoursMinutes(time) + D2(time % 60) + "秒";
}

float NumberExtension::ExPercentToRate(int32_t percent) { return static_cast<float>(percent) / 100.0f; }

float NumberExtension::ExToDivide(int32_t num, int32_t denominator) {
    // Without this test a zero denominator would give infinity or NaN.
    if (denominator == 0) return 0;
    return static_cast<float>(num) / static_cast<float>(denominator);
}

int32_t NumberExtension::ExMultipliedByPercent(int32_t num, int32_t percent) {
    float rate = static_cast<float>(percent) / 100.0f;
    // 15 / 100 as a float lies just above 0.15, so 100 times it is about 15.000001 and the ceiling
    // gives 16. Doing this in double or in integers would change such results.
    float product = static_cast<float>(num) * rate;
    return engine::wrapping::Truncate<int32_t>(std::ceil(product));
}

// Works from the last digit up: each call puts its own digit, and the unit of the digit to its
// left, behind the text of number / 10. For 23, 三 becomes 十三, then the call for 2 puts 二 in front:
// 二十三.
std::string NumberExtension::ExFormatChinese(int32_t number, int32_t unitIndex) {
    if (number < 0) throw std::invalid_argument("ExFormatChinese needs a number of 0 or more");
    int32_t digit = number % 10;
    std::string tail = digit != 0 ? std::string(ChineseNumber[digit - 1]) : std::string();
    if (number <= 9) return tail;
    // Starting from unit 0, a ten-digit number needs units 0 to 8, which the table holds; a higher
    // starting index can run past it.
    if (unitIndex < 0 || unitIndex >= static_cast<int32_t>(ChineseUnit.size())) {
        throw std::out_of_range("ExFormatChinese unit index out of range");
    }
    if ((number / 10) % 10 != 0) tail = std::string(ChineseUnit[unitIndex]) + tail;
    // 10 to 19 on their own drop the leading 一, so 15 is 十五; inside a larger number it stays, so
    // 150 is 一百五十.
    if (unitIndex == 0 && number >= 10 && number <= 19) return tail;
    return ExFormatChinese(number / 10, unitIndex + 1) + tail;
}

bool NumberExtension::ExIsProbability(int32_t number) { return RandomEx::GetInt(0, 100) < number; }
