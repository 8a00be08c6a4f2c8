#pragma once

#include "engine/runtime/Decimal.h"
#include "engine/runtime/Exceptions.h"

#include <cstdint>
#include <string_view>

namespace engine {

// Number parsing with the invariant culture and .NET's default styles, which the texts in
// settings and server replies follow.
// Integers: blanks around, one leading "+" or "-", decimal digits; nothing else.
// Floating point: blanks, a leading sign, digits with "," groups, "." point, an exponent,
// "Infinity" and "NaN" (any case); values beyond the range give an infinity rather than an error.
// Decimal: see Decimal::Parse. TryParse leaves `result` unchanged on failure.
class NetParse {
public:
    static bool TryParse(std::string_view text, int32_t& result);
    static bool TryParse(std::string_view text, int64_t& result);
    static bool TryParse(std::string_view text, uint32_t& result);
    static bool TryParse(std::string_view text, uint64_t& result);
    static bool TryParse(std::string_view text, double& result);
    static bool TryParse(std::string_view text, float& result);
    static bool TryParse(std::string_view text, Decimal& result) { return Decimal::TryParse(text, result); }

    // FormatException for a malformed text, OverflowException for a whole number out of range.
    static int32_t ParseInt32(std::string_view text);
    static int64_t ParseInt64(std::string_view text);
    static uint32_t ParseUInt32(std::string_view text);
    static uint64_t ParseUInt64(std::string_view text);
    static double ParseDouble(std::string_view text);
    static float ParseFloat(std::string_view text);
    static Decimal ParseDecimal(std::string_view text) { return Decimal::Parse(text); }
    // Hexadecimal digits only (no prefix), blanks around allowed, like NumberStyles.HexNumber.
    static bool TryParseHex(std::string_view text, uint64_t& result);
};

}  // namespace engine
