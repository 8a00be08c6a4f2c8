/*
 * Turns text into integers, hexadecimal values and floating-point numbers. Integer calls go
 * through ParseInteger, which has ParseMagnitude read the sign and digits into 64 bits and then
 * fits the result to the target type; TryParse reduces the three-way outcome to a bool, while
 * ParseOrThrow turns it into exceptions. Floating-point text is checked and rewritten by
 * CleanFloat, then converted by std::from_chars, with MagnitudeOrder deciding between infinity and
 * zero when the value doesn't fit. The helpers share no state, and a caller's result is written
 * only on success.
 */
#include "engine/runtime/NetParse.h"

#include "engine/runtime/Ascii.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace engine {

namespace {

// Format and Overflow are kept apart because ParseOrThrow throws a different exception for each.
enum class IntResult { Ok, Format, Overflow };

// Magnitude and sign of an integer text; overflow once the magnitude passes `limit`.
IntResult ParseMagnitude(std::string_view text, uint64_t limitPositive, uint64_t limitNegative, uint64_t& magnitude,
                         bool& negative) {
    std::string_view s = Trim(text);
    negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Catches blank text and a lone sign, which would otherwise pass the loop without a digit and
    // come out as 0.
    if (s.empty()) return IntResult::Format;
    uint64_t value = 0;
    bool overflow = false;
    for (char c : s) {
        if (c < '0' || c > '9') return IntResult::Format;
        unsigned digit = static_cast<unsigned>(c - '0');
        // Tested before multiplying, since unsigned arithmetic wraps silently. With the value at
        // 1844674407370955161, a digit 5 still fits and gives exactly UINT64_MAX, but for a digit
        // 6 the bound drops to 1844674407370955160 and the flag is set.
        if (value > (UINT64_MAX - digit) / 10) {
            // The loop goes on after an overflow so that a later bad character still wins: thirty
            // nines followed by "x" are malformed, not too large.
            overflow = true;
        } else {
            value = value * 10 + digit;
        }
    }
    if (overflow || value > (negative ? limitNegative : limitPositive)) return IntResult::Overflow;
    magnitude = value;
    return IntResult::Ok;
}

template <class T>
IntResult ParseInteger(std::string_view text, T& result) {
    uint64_t magnitude;
    bool negative;
    constexpr uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<T>::max());
    uint64_t maxNegative = 0;
    // A signed type reaches one further below zero, so int32_t gets the limits 2147483647 and
    // 2147483648. An unsigned type keeps 0 here, so "-0" parses as 0 while "-1" is an overflow.
    if constexpr (std::is_signed_v<T>) maxNegative = maxPositive + 1;
    IntResult r = ParseMagnitude(text, maxPositive, maxNegative, magnitude, negative);
    if (r != IntResult::Ok) return r;
    if (negative) {
        result = static_cast<T>(uint64_t{0} - magnitude);  // two's complement, in range by the check above
    } else {
        result = static_cast<T>(magnitude);
    }
    return IntResult::Ok;
}

template <class T>
T ParseOrThrow(std::string_view text) {
    T value{};
    switch (ParseInteger(text, value)) {
        case IntResult::Ok: return value;
        case IntResult::Overflow:
            throw OverflowException("Value was either too large or too small for the integer type.");
        case IntResult::Format: break;
    }
    throw FormatException();
}

// Folds only A to Z, so the locale has no say and other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Checks the floating-point syntax and gives the text without group separators.
bool CleanFloat(std::string_view text, std::string& clean, bool& special, double& specialValue) {
    std::string_view s = Trim(text);
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body.front() == '-' || body.front() == '+')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // Set ahead of the two word checks so that their early returns report it. `clean` isn't filled
    // on those paths, so the caller must look at `special` first.
    special = true;
    if (EqualsIgnoreCase(body, "infinity") || body == "\xE2\x88\x9E") {
        specialValue = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(body, "nan")) {
        specialValue = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    special = false;
    clean.clear();
    // A leading "+" is dropped rather than copied, because std::from_chars doesn't accept one.
    if (negative) clean += '-';
    size_t i = 0;
    bool digits = false, point = false;
    for (; i < body.size(); ++i) {
        char c = body[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            clean += c;
        } else if (c == ',' && !point && digits) {
            // Group sizes aren't checked: "1,234.5" and "12,34.5" both become "1234.5". A comma
            // before the first digit or after the point ends the loop instead, and the text is
            // then refused.
            continue;
        } else if (c == '.' && !point) {
            point = true;
            clean += c;
        } else {
            break;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "e5" don't.
    if (!digits) return false;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        clean += 'e';
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) clean += body[i++];
        bool expDigits = false;
        for (; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) {
            clean += body[i];
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    return i == body.size();
}

// Power of ten of the first significant digit of a cleaned floating-point text.
int64_t MagnitudeOrder(const std::string& clean) {
    size_t e = clean.find('e');
    std::string_view mantissa(clean.data(), e == std::string::npos ? clean.size() : e);
    int64_t exponent = 0;
    if (e != std::string::npos) {
        std::string_view digits(clean.data() + e + 1, clean.size() - e - 1);
        bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        // The cap keeps a very long exponent from overflowing int64_t.
        for (char c : digits) exponent = std::min<int64_t>(exponent * 10 + (c - '0'), 1000000000);
        if (negative) exponent = -exponent;
    }
    int64_t position = 0;  // digits seen before the point, leading zeros dropped
    bool significant = false, point = false;
    int64_t fractionZeros = 0;
    for (char c : mantissa) {
        if (c == '.') {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (c != '0') significant = true;
            if (!point && significant) ++position;
            if (point && !significant) ++fractionZeros;
            if (significant && point && position == 0) break;
        }
    }
    // "1234.5" has four digits before the point, giving order 3. "0.00123e5" has two zeros after
    // the point, giving -3, and the exponent lifts it to 2, which fits its value of 123.
    int64_t order = position > 0 ? position - 1 : -(fractionZeros + 1);
    return order + exponent;
}

template <class F>
bool ParseFloating(std::string_view text, F& result) {
    std::string clean;
    bool special;
    double specialValue;
    if (!CleanFloat(text, clean, special, specialValue)) return false;
    if (special) {
        result = static_cast<F>(specialValue);
        return true;
    }
    F value{};
    auto [ptr, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // std::from_chars leaves `value` untouched in this case and doesn't say which end of the range
    // was passed, so the result is built here.
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range: an infinity for a large magnitude, a zero for a tiny one.
        bool negative = clean[0] == '-';
        // Values out of range lie far from 1, so the sign of the order settles it: "1e400" has
        // order 400 and becomes infinity, "-1e-400" has order -400 and becomes negative zero.
        bool huge = MagnitudeOrder(clean) >= 0;
        value = huge ? std::numeric_limits<F>::infinity() : F(0);
        if (negative) value = -value;
    } else if (ec != std::errc() || ptr != clean.data() + clean.size()) {
        return false;
    }
    result = value;
    return true;
}

}  // namespace

bool NetParse::TryParse(std::string_view text, int32_t& result) { return ParseInteger(text, result) == IntResult::Ok; }
bool NetParse::TryParse(std::string_view text, int64_t& result) { return ParseInteger(text, result) == IntResult::Ok; }
bool NetParse::TryParse(std::string_view text, uint32_t& result) { return ParseInteger(text, result) == IntResult::Ok; }
bool NetParse::TryParse(std::string_view text, uint64_t& result) { return ParseInteger(text, result) == IntResult::Ok; }
bool NetParse::TryParse(std::string_view text, double& result) { return ParseFloating(text, result); }
bool NetParse::TryParse(std::string_view text, float& result) { return ParseFloating(text, result); }

int32_t NetParse::ParseInt32(std::string_view text) { return ParseOrThrow<int32_t>(text); }
int64_t NetParse::ParseInt64(std::string_view text) { return ParseOrThrow<int64_t>(text); }
uint32_t NetParse::ParseUInt32(std::string_view text) { return ParseOrThrow<uint32_t>(text); }
uint64_t NetParse::ParseUInt64(std::string_view text) { return ParseOrThrow<uint64_t>(text); }

double NetParse::ParseDouble(std::string_view text) {
    double v;
    if (!TryParse(text, v)) throw FormatException();
    return v;
}

float NetParse::ParseFloat(std::string_view text) {
    float v;
    if (!TryParse(text, v)) throw FormatException();
    return v;
}

bool NetParse::TryParseHex(std::string_view text, uint64_t& result) {
    std::string_view s = Trim(text);
    // Sixteen digits of four bits fill the 64 bits exactly, so the shift below can't lose any.
    // Leading zeros count towards the sixteen.
    if (s.empty() || s.size() > 16) return false;
    uint64_t value = 0;
    for (char c : s) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        value = (value << 4) | static_cast<uint64_t>(d);
    }
    result = value;
    return true;
}

}  // namespace engine
