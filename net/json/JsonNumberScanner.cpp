/*
 * Turns the text of a number into a C++ value by two routes. ReadPlain tries the plain form
 * directly, and its false means undecided, so Scan has to follow. Scan splits the text into a
 * sign, one string of digits, the count of digits before the point and an exponent. ToInteger and
 * ToFloat then build the value from those fields through SignificantDigits, and they are
 * meaningful after a Scan that returned true, since a failed one leaves partial fields behind.
 * Both routes give zero without a sign.
 */
#include "net/json/JsonNumberScanner.h"

#include <charconv>
#include <limits>
#include <type_traits>

bool JsonNumberScanner::Scan(std::string_view s, bool integerOnly) {
    // The fields are reset first, so one scanner can be used for several texts in turn.
    negative_ = false;
    digits_.clear();
    intCount_ = 0;
    exponent_ = 0;
    size_t i = 0;
    const size_t len = s.size();
    while (i < len && IsWhite(s[i])) ++i;
    bool sign = false;
    if (i < len && (s[i] == '+' || s[i] == '-')) {
        negative_ = s[i] == '-';
        sign = true;
        ++i;
    }
    bool any = false;
    // Commas after the first digit are dropped with no check of the group size: "1,234" and
    // "12,34" both leave the digits "1234".
    while (i < len) {
        if (IsDigit(s[i])) {
            digits_.push_back(s[i]);
            any = true;
        } else if (integerOnly || s[i] != ',' || !any) {
            break;
        }
        ++i;
    }
    // Taken before the fraction's digits join the same string: "12.5" ends with digits_ "125" and
    // intCount_ 2.
    intCount_ = digits_.size();
    if (!integerOnly && i < len && s[i] == '.') {
        for (++i; i < len && IsDigit(s[i]); ++i) {
            digits_.push_back(s[i]);
            any = true;
        }
    }
    // A lone sign or a lone "." ends here, while "5." and ".5" both pass.
    if (!any) return false;
    if (!integerOnly && i < len && (s[i] == 'e' || s[i] == 'E')) {
        // `j` looks ahead and `i` moves only once a digit is found: for "1e+" `i` stays at the "e"
        // and the last test refuses the text.
        size_t j = i + 1;
        bool negative = false;
        if (j < len && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
        if (j < len && IsDigit(s[j])) {
            int64_t e = 0;
            for (; j < len && IsDigit(s[j]); ++j) {
                // Further digits are consumed but no longer counted once the exponent reaches a
                // billion, so a long run of them cannot overflow the integer.
                if (e < 1'000'000'000) e = e * 10 + (s[j] - '0');
            }
            exponent_ = negative ? -e : e;
            i = j;
        }
    }
    // A trailing sign counts only directly after the number and without a leading one: "5-" is -5,
    // while "-5-" stops short of the end and fails.
    if (!integerOnly && !sign && i < len && (s[i] == '+' || s[i] == '-')) negative_ = s[i++] == '-';
    while (i < len && IsWhite(s[i])) ++i;
    return i == len;
}

template <class T>
bool JsonNumberScanner::ReadPlain(std::string_view s, T& out) {
    // From a leading digit (after a minus) the decimal reading covers exactly the plain forms;
    // anything it stops short of (a group, a second sign, white space) is left to the full scan.
    const char* const first = s.data();
    const char* const last = first + s.size();
    const size_t digit = !s.empty() && s[0] == '-' ? 1 : 0;
    if (digit >= s.size() || !IsDigit(s[digit])) return false;
    if constexpr (std::is_unsigned_v<T>) {
        // Not a refusal of the value: "-0" goes on to the full scan, which accepts it as zero.
        if (digit) return false;
    }
    if constexpr (std::is_same_v<T, double>) {
        if (ReadShortDecimal(s.substr(digit), out)) {
            if (digit && out != 0) out = -out;
            return true;
        }
    }
    T value{};
    const auto [end, ec] = std::from_chars(first, last, value);
    // from_chars stops quietly at the first character it cannot use, so the end must be checked
    // too. "12.0" read as an integer stops at the point and is left to ToInteger, which accepts
    // it.
    if (ec != std::errc() || end != last) return false;
    out = value == 0 ? T{0} : value;  // the full scan gives zero without a sign
    return true;
}

// Digits with an optional fraction and at most 15 significant digits in all: the digits make an
// exact double and so does the power of ten, so one division rounds exactly as a full decimal
// reading would.
bool JsonNumberScanner::ReadShortDecimal(std::string_view s, double& out) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // Fifteen digits and a point make 16 characters; this also keeps the mantissa far from
    // overflow.
    if (s.size() > 16) return false;
    uint64_t mantissa = 0;
    size_t digits = 0;
    size_t fraction = 0;
    bool point = false;
    for (const char c : s) {
        if (IsDigit(c)) {
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
            ++digits;
            // Adds one for each digit after the point: "3.25" gives mantissa 325 and fraction 2,
            // so 325 / 100.
            fraction += point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    // As `fraction` is at most `digits`, this limit also keeps the index within kPowers.
    if (digits == 0 || digits > 15) return false;
    out = static_cast<double>(mantissa) / kPowers[fraction];
    return true;
}

JsonNumberScanner::Significant JsonNumberScanner::SignificantDigits() const {
    // The value is 0.DIGITS times ten to the power `point`. "0.05" starts as "005" with point 1;
    // dropping two zeros leaves "5" with point -1. The view is into digits_, so it lasts until the
    // next Scan.
    Significant sig{digits_, static_cast<int64_t>(intCount_) + exponent_};
    while (!sig.digits.empty() && sig.digits.front() == '0') {
        sig.digits.remove_prefix(1);
        --sig.point;
    }
    return sig;
}

// Exact integers only: a fraction (after the exponent) must be all zeros, the value in range.
template <class T>
bool JsonNumberScanner::ToInteger(T& out) const {
    auto [d, point] = SignificantDigits();
    // No significant digit means zero, whatever the sign or exponent.
    if (d.empty()) {
        out = 0;
        return true;
    }
    // The first digit is not zero here, so a point at or before it means a value below one; more
    // than 20 integer digits exceed any uint64_t.
    if (point <= 0 || point > 20) return false;
    for (size_t k = static_cast<size_t>(point); k < d.size(); ++k) {
        if (d[k] != '0') return false;
    }
    // Positions past the stored digits count as zeros: "12e3" has digits "12" and point 5, giving
    // 12000.
    uint64_t v = 0;
    for (int64_t k = 0; k < point; ++k) {
        const uint64_t digit =
            static_cast<size_t>(k) < d.size() ? static_cast<uint64_t>(d[static_cast<size_t>(k)] - '0') : 0;
        // Tested before the multiplication, because an unsigned overflow would wrap unnoticed.
        if (v > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
        v = v * 10 + digit;
    }
    if constexpr (std::is_signed_v<T>) {
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (negative_ ? 1 : 0);
        if (v > limit) return false;
        // The negative range reaches one further than the positive. Negating v - 1 and then
        // subtracting 1 gets to the int64_t minimum without forming 2^63 as a signed value; `v` is
        // at least 1 here.
        out = negative_ ? static_cast<T>(-static_cast<int64_t>(v - 1) - 1) : static_cast<T>(v);
    } else {
        if (negative_ || v > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(v);
    }
    return true;
}

template <class T>
bool JsonNumberScanner::ToFloat(T& out) const {
    auto [d, point] = SignificantDigits();
    if (d.empty()) {
        out = 0;
        return true;
    }
    std::string text;
    text.reserve(d.size() + 28);
    if (negative_) text += '-';
    // The digits are put back into one normalized text, so "1,250.5" is parsed as "0.12505e4" and
    // from_chars does the rounding once.
    text += "0.";
    text += d;
    text += 'e';
    char exp[24];
    text.append(exp, std::to_chars(exp, exp + sizeof exp, point).ptr);
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != text.data() + text.size()) return false;  // out of range fails like bad text
    out = value;
    return true;
}

// The template bodies are in this source file, so a further type needs its own line here for
// callers elsewhere to link.
template bool JsonNumberScanner::ReadPlain(std::string_view, int32_t&);
template bool JsonNumberScanner::ReadPlain(std::string_view, int64_t&);
template bool JsonNumberScanner::ReadPlain(std::string_view, uint32_t&);
template bool JsonNumberScanner::ReadPlain(std::string_view, uint64_t&);
template bool JsonNumberScanner::ReadPlain(std::string_view, uint8_t&);
template bool JsonNumberScanner::ReadPlain(std::string_view, float&);
template bool JsonNumberScanner::ReadPlain(std::string_view, double&);
template bool JsonNumberScanner::ToInteger(int32_t&) const;
template bool JsonNumberScanner::ToInteger(int64_t&) const;
template bool JsonNumberScanner::ToInteger(uint32_t&) const;
template bool JsonNumberScanner::ToInteger(uint64_t&) const;
template bool JsonNumberScanner::ToInteger(uint8_t&) const;
template bool JsonNumberScanner::ToFloat(float&) const;
template bool JsonNumberScanner::ToFloat(double&) const;
