#pragma once

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// How floating-point values become digits.
enum class FloatFormatting {
    // The newer runtime's rules, which a value's own text form follows where the code writes a value
    // without a format (the placeholder filling of the text extensions, TextOf): "G" and the empty
    // format give the shortest text that reads back to the same value; "F", "N", "E", "P", "C" and
    // "G<n>" round the exact binary value (ties to even); custom formats first take 15 (double) or
    // 7 (float) significant digits and round that digit string half away from zero; negative
    // values that round to zero keep their "-".
    Current,
    // The older runtime's rules, and the default for every formatting call: every format except
    // "R" starts from 15 (double) or 7 (float) significant digits and rounds that digit string
    // half away from zero; no "-0".
    Legacy,
};

// One argument of a composite format: a number, a text, a boolean, a character or a date.
class FormatArg {
public:
    enum class Kind { Int64, UInt64, Double, Float, Decimal, Bool, Text, Char, Date };

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T v) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Int64;
            i_ = v;
        } else {
            kind_ = Kind::UInt64;
            u_ = v;
        }
        bytes_ = sizeof(T);
    }
    FormatArg(bool v) : kind_(Kind::Bool), i_(v) {}
    FormatArg(char v) : kind_(Kind::Char), text_(1, v) {}
    FormatArg(double v) : kind_(Kind::Double), d_(v) {}
    FormatArg(float v) : kind_(Kind::Float), f_(v) {}
    FormatArg(const Decimal& v) : kind_(Kind::Decimal), m_(v) {}
    FormatArg(const DateTime& v) : kind_(Kind::Date), date_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
    // Null formats as empty text, as a .NET composite format writes a null argument.
    FormatArg(const std::optional<std::string>& v) : kind_(Kind::Text), text_(v.value_or("")) {}

    // The argument's text for `format` (empty: its plain to-text form).
    std::string Format(std::string_view format, FloatFormatting mode) const;

private:
    Kind kind_;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    double d_ = 0;
    float f_ = 0;
    Decimal m_;
    DateTime date_;
    std::string text_;
    int bytes_ = 8;
};

}  // namespace engine
