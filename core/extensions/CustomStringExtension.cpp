/*
 * Turns amounts into display text: grouped credits, cents with two decimals, and short forms with
 * a unit letter. Most overloads only convert or scale their argument and hand it to NetFormat with
 * one of the patterns below. The numeric short forms meet in Shorter, which works on exact
 * decimals, while the text short form does its own integer arithmetic and can therefore give a
 * different last digit. The remaining helpers cut, filter or color text and scale ratios.
 */
#include "core/extensions/CustomStringExtension.h"

#include "engine/runtime/NetFormat.h"
#include "engine/runtime/NetParse.h"
#include "engine/runtime/Utf16.h"

#include <stdexcept>

using engine::Decimal;
using engine::FloatFormatting;
using engine::NetFormat;

namespace {

// The format texts that amounts are shown with.
constexpr std::string_view kCreditFormat = "N0";
constexpr std::string_view kCentFormat = "#,0.00";
// The decimal is optional: 2.5 gives 2.5 but 2.0 gives 2, where kCentFormat would give 2.00.
constexpr std::string_view kShortFormat = "#,0.#";

// Built on the first call; initialization of a function-local static is thread-safe, which the
// class's promise for any thread relies on.
const Decimal& Billion() {
    static const Decimal value(1000000000);
    return value;
}
const Decimal& Million() {
    static const Decimal value(1000000);
    return value;
}
const Decimal& Thousand() {
    static const Decimal value(1000);
    return value;
}

// Steps 1 and 2 of the short form on an exact value; `pattern` formats the shortest quotients.
std::string Shorter(const Decimal& val, bool shortest, std::string_view pattern) {
    // The largest unit that fits wins, so the tests must run from billions down: 1234567 gives
    // 1.2M and 1500 gives 1.5k. Negative amounts pass every test and come out as plain credits.
    if (shortest) {
        if (val >= Billion()) return NetFormat::ToString(val / Billion(), pattern) + "B";
        if (val >= Million()) return NetFormat::ToString(val / Million(), pattern) + "M";
        if (val >= Thousand()) return NetFormat::ToString(val / Thousand(), pattern) + "k";
        return CustomStringExtension::ToCredit(val);
    }
    // Here the unit is one step smaller than the threshold, which keeps more digits: 1500000000
    // gives 1,500M, 1234567 gives 1,235k, and 999999 stays 999,999.
    if (val >= Billion()) return CustomStringExtension::ToCredit(val / Million()) + "M";
    if (val >= Million()) return CustomStringExtension::ToCredit(val / Thousand()) + "k";
    return CustomStringExtension::ToCredit(val);
}

}  // namespace

std::string CustomStringExtension::ToCredit(int32_t val) { return NetFormat::ToString(val, kCreditFormat); }
std::string CustomStringExtension::ToCredit(int64_t val) { return NetFormat::ToString(val, kCreditFormat); }
std::string CustomStringExtension::ToCredit(double val) {
    return NetFormat::ToString(val, kCreditFormat, FloatFormatting::Legacy);
}
std::string CustomStringExtension::ToCredit(float val) {
    return NetFormat::ToString(val, kCreditFormat, FloatFormatting::Legacy);
}
std::string CustomStringExtension::ToCredit(const Decimal& val) { return NetFormat::ToString(val, kCreditFormat); }

std::string CustomStringExtension::ToCredit(std::string_view val) {
    int64_t number = 0;
    if (!engine::NetParse::TryParse(val, number) || number == 0) return std::string(val);
    return ToCredit(number);
}

std::optional<std::string> CustomStringExtension::ToCredit(const std::optional<std::string>& val) {
    if (!val) return std::nullopt;
    return ToCredit(std::string_view(*val));
}

// The cast selects the double overload, so the division keeps the cents: 12345 gives 123.45.
std::string CustomStringExtension::ToCent(int64_t val) { return ToCent(static_cast<double>(val)); }
std::string CustomStringExtension::ToCent(double val) {
    return NetFormat::ToString(val / 100, kCentFormat, FloatFormatting::Legacy);
}
std::string CustomStringExtension::ToCent(const Decimal& val) {
    return NetFormat::ToString(val / Decimal(100), kCentFormat);
}

std::string CustomStringExtension::CentToCredit(int64_t val) { return ToCredit(static_cast<int64_t>(val / 100)); }

std::string CustomStringExtension::MilliToCent(int64_t val) {
    return NetFormat::ToString(static_cast<double>(val) / 1000, kCentFormat, FloatFormatting::Legacy);
}

std::string CustomStringExtension::MilliToCredit(int64_t val) {
    return NetFormat::ToString(static_cast<double>(val) / 1000, kShortFormat, FloatFormatting::Legacy);
}

std::string CustomStringExtension::CutString(const std::optional<std::string>& val, int32_t maxLength) {
    if (!val) return {};
    return CutString(std::string_view(*val), maxLength);
}

std::string CustomStringExtension::CutString(std::string_view val, int32_t maxLength) {
    // Empty text returns before the range check, so it does not throw even for a negative
    // maxLength.
    if (val.empty()) return {};
    if (maxLength < 0) throw std::out_of_range("maxLength must not be negative");
    // The cast is valid only because negative lengths were rejected above.
    if (engine::utf16::Length(val) > static_cast<size_t>(maxLength)) {
        return engine::utf16::Substring(val, 0, static_cast<size_t>(maxLength));
    }
    return std::string(val);
}

std::string CustomStringExtension::ToLimitItemCount(int32_t val, int32_t limit) {
    // The limit itself still counts as within range: with limit 99, 99 gives x99 and 100 gives
    // 99+.
    if (val > limit) return NetFormat::ToString(limit) + "+";
    return "x" + NetFormat::ToString(val);
}

std::string CustomStringExtension::ToShorter(int32_t val, bool shortest) {
    return Shorter(Decimal(val), shortest, kShortFormat);
}
std::string CustomStringExtension::ToShorter(int64_t val, bool shortest) {
    return Shorter(Decimal(val), shortest, kShortFormat);
}
std::string CustomStringExtension::ToShorter(float val, bool shortest) {
    return Shorter(Decimal::FromFloat(val), shortest, kShortFormat);
}

std::string CustomStringExtension::ToShorter(int64_t val, bool shortest, int32_t decimalPoint) {
    if (!shortest) return ToShorter(val, false);
    // Each round adds two optional decimals and the last step one more: decimalPoint 3 gives five.
    // For 1 or less the loop does not run and the pattern equals kShortFormat.
    std::string pattern = "#,0.";
    for (int32_t i = 1; i < decimalPoint; ++i) pattern += "##";
    pattern += "#";
    return Shorter(Decimal(val), true, pattern);
}

std::string CustomStringExtension::ToShorter(const char* val, bool shortest) {
    if (!val) throw std::invalid_argument("Value cannot be null.");
    return ToShorter(std::string_view(val), shortest);
}

std::string CustomStringExtension::ToShorter(std::string_view val, bool shortest) {
    if (val.empty()) return {};
    int32_t a = engine::NetParse::ParseInt32(val);
    if (shortest) {
        if (a >= 1000) return Shorter(Decimal(a), true, kShortFormat);
        // Passes the original text, not the parsed number, so a zero comes back exactly as it was
        // written.
        return ToCredit(val);
    }
    // Integer division truncates where Shorter rounds: the text 1234567 gives 1,234k, the number
    // 1,235k.
    if (a >= 1000000000) return ToCredit(a / 1000000) + "M";
    if (a >= 1000000) return ToCredit(a / 1000) + "k";
    return ToCredit(val);
}

std::string CustomStringExtension::FilterEmoji(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t pos = 0; pos < value.size();) {
        size_t start = pos;
        // DecodeNext advances pos, which is why the loop has no step of its own; the kept
        // characters are copied as their original bytes.
        char32_t cp = engine::utf16::DecodeNext(value, pos);
        if (cp < 0x10000) out.append(value.substr(start, pos - start));
    }
    return out;
}

std::string CustomStringExtension::SetColor(std::string_view value, std::string_view color) {
    return NetFormat::Format("<color={0}>{1}</color>", color, value);
}

// Divides as integers before the cast, so 2500000 gives 2, while the float overload gives 2.5.
float CustomStringExtension::RatioToMultiply(int32_t val) { return static_cast<float>(val / 1000000); }
float CustomStringExtension::RatioToMultiply(float val) { return val / 1000000.0f; }
