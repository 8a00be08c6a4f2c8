#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Grouped numbers, Chinese money and time texts, durations and percentages.
// Stateless apart from the constant tables; any thread (ExIsProbability: main thread only).
// Divisions are whole-number divisions truncated toward zero; "mod" keeps the dividend's sign.
class NumberExtension {
public:
    static constexpr int32_t MONEY_1K = 1000;
    static constexpr int32_t MONEY_10K = 10000;
    static constexpr int32_t MONEY_100M = 100000000;
    static constexpr std::array<std::string_view, 9> ChineseNumber = {"一", "二", "三", "四", "五",
                                                                      "六", "七", "八", "九"};
    static constexpr std::array<std::string_view, 9> ChineseUnit = {"十",   "百",   "千", "萬",  "十萬",
                                                                    "百萬", "千萬", "億", "十億"};

    // "#,0".
    static std::string ExFormatNumberWithComma(int32_t number);
    static std::string ExFormatNumberWithComma(int64_t number);

    // 123456 -> 12萬3千; below 10000 plain digits; the 64-bit form adds 億 above 100000000.
    static std::string ExFormatCurrency(int32_t currency);
    static std::string ExFormatCurrency(int64_t currency);

    // 3725 -> 1時2分5秒, 45 -> 45秒, 0 -> 0秒.
    static std::string ExFormatTime(int32_t time);
    // Clock texts, each part "{0:D2}" (a negative part keeps its "-": -1 -> -01).
    static std::string ExFormatTimeHHMM(int64_t time);
    static std::string ExFormatTimeMMSS(int64_t time);
    static std::string ExFormatTimeHHMMSS(int64_t time);
    static std::string ExFormatTimeDDHHMMSS(int64_t time);
    static std::string ExFormatTimeDDHHMM(int64_t time);
    static std::string ExFormatTimeDDHHMMSSV2(int64_t time);

    static float ExPercentToRate(int32_t percent);
    // 0 when denominator is 0; otherwise num / denominator in single precision.
    static float ExToDivide(int32_t num, int32_t denominator);
    // num x percent / 100 in single precision, rounded up: (100, 15) -> 16. The single-precision
    // result is relied on (the bingo host's reward share), so it is kept.
    static int32_t ExMultipliedByPercent(int32_t num, int32_t percent);
    // 2345 -> 二千三百四十五, 10 -> 十, 0 -> "". std::invalid_argument for a negative number.
    static std::string ExFormatChinese(int32_t number, int32_t unitIndex = 0);
    // True with probability number per cent; draws from the engine's random source.
    static bool ExIsProbability(int32_t number);
};
