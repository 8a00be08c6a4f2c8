#pragma once

#include "engine/runtime/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Credits, cents, short forms and small text helpers for the lobby, slot and bingo screens.
// Stateless; safe on any thread.
class CustomStringExtension {
public:
    // "{0:N0}": 1234567 -> 1,234,567. Floating values are first reduced to 15 (double) or
    // 7 (float) significant digits, then rounded half away from zero (1234.5 -> 1,235).
    static std::string ToCredit(int32_t val);
    static std::string ToCredit(int64_t val);
    static std::string ToCredit(double val);
    static std::string ToCredit(float val);
    static std::string ToCredit(const engine::Decimal& val);
    // The text read as a 64-bit integer (blanks and a sign allowed); returned unchanged when it is
    // not a number or is 0; null stays null.
    static std::string ToCredit(std::string_view val);
    static std::string ToCredit(const std::string& val) { return ToCredit(std::string_view(val)); }
    static std::string ToCredit(const char* val) { return ToCredit(std::string_view(val ? val : "")); }
    static std::optional<std::string> ToCredit(const std::optional<std::string>& val);

    // "{0:#,0.00}" of val / 100: double division for the integer and double forms, exact for decimals.
    static std::string ToCent(int32_t val) { return ToCent(static_cast<int64_t>(val)); }
    static std::string ToCent(int64_t val);
    static std::string ToCent(double val);
    static std::string ToCent(const engine::Decimal& val);
    // ToCredit of the whole-number quotient val / 100 (truncated toward zero).
    static std::string CentToCredit(int64_t val);
    // "{0:#,0.00}" of val / 1000 in double precision.
    static std::string MilliToCent(int64_t val);
    // "{0:#,0.#}" of val / 1000 in double precision: 123456 -> 123.5, 2000 -> 2.
    static std::string MilliToCredit(int64_t val);
    static std::string MilliToCredit(int32_t val) { return MilliToCredit(static_cast<int64_t>(val)); }

    // The first maxLength UTF-16 units when val is longer; "" for null or empty.
    // std::out_of_range for a negative maxLength.
    static std::string CutString(const std::optional<std::string>& val, int32_t maxLength);
    static std::string CutString(std::string_view val, int32_t maxLength);
    static std::string CutString(const std::string& val, int32_t maxLength) {
        return CutString(std::string_view(val), maxLength);
    }
    static std::string CutString(const char* val, int32_t maxLength) {
        return val ? CutString(std::string_view(val), maxLength) : std::string();
    }

    // "99+" above the limit, otherwise "x5".
    static std::string ToLimitItemCount(int32_t val, int32_t limit);

    // Short forms with "k", "M" and "B"; quotients in exact decimal arithmetic.
    static std::string ToShorter(int32_t val, bool shortest);
    static std::string ToShorter(int64_t val, bool shortest);
    static std::string ToShorter(float val, bool shortest);
    // Text read as a 32-bit integer: FormatException / OverflowException on a bad text;
    // the quotients of the shortest-false form are truncated whole numbers.
    static std::string ToShorter(std::string_view val, bool shortest);
    static std::string ToShorter(const std::string& val, bool shortest) {
        return ToShorter(std::string_view(val), shortest);
    }
    static std::string ToShorter(const char* val, bool shortest);
    // With shortest true the pattern allows 2 x decimalPoint - 1 decimals ("#,0.###" for 2).
    static std::string ToShorter(int64_t val, bool shortest, int32_t decimalPoint);

    // Removes every character outside the basic multilingual plane (most emoji).
    static std::string FilterEmoji(std::string_view value);
    // "<color={color}>{value}</color>" (a null part is written as empty text).
    static std::string SetColor(std::string_view value, std::string_view color);

    // Whole-number quotient val / 1000000, as a float: 1999999 -> 1.
    static float RatioToMultiply(int32_t val);
    // val / 1000000 in single precision.
    static float RatioToMultiply(float val);
};
