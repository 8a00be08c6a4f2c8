#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reads number texts in the invariant number style: white space, a leading or trailing sign,
// "," groups, a "." point and an exponent; or, for integer-only reads, white space, a leading
// sign and digits. A scanned number converts to an integer type only when exact and in range.
class JsonNumberScanner {
public:
    static bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // A number in plain decimal form ("-12", "3.25e-4") read straight into T, as the full scan
    // would read it; false when the text has another form or does not fit T (the full scan decides).
    template <class T>
    static bool ReadPlain(std::string_view text, T& out);

    // False when `text` is not a number of that style.
    bool Scan(std::string_view text, bool integerOnly);
    // The scanned value as T; false when it has a fraction or is out of T's range.
    template <class T>
    bool ToInteger(T& out) const;
    // The scanned value as T; false when out of T's range.
    template <class T>
    bool ToFloat(T& out) const;

private:
    static bool ReadShortDecimal(std::string_view text, double& out);

    // The significant digits without leading zeros, and where the decimal point falls among them.
    struct Significant {
        std::string_view digits;
        int64_t point;
    };
    Significant SignificantDigits() const;

    bool negative_ = false;
    std::string digits_;
    size_t intCount_ = 0;
    int64_t exponent_ = 0;
};
