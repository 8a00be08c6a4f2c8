/*
 * Reads hexadecimal texts into integers and splits these into byte channels scaled to 0..1. The
 * text overloads go through ParseHex and then the integer overloads.
 */
#include "core/utility/ColorEx.h"

#include "engine/runtime/Exceptions.h"
#include "engine/runtime/NetParse.h"

#include <string>

namespace {

uint64_t ParseHex(std::string_view text, size_t maxDigits) {
    std::string digits;
    for (char c : text)
        if (c != '#') digits += c;
    uint64_t value = 0;
    if (!engine::NetParse::TryParseHex(digits, value))
        throw engine::FormatException("Could not find any recognizable digits.");
    size_t first = digits.find_first_not_of(" \t\r\n");
    size_t last = digits.find_last_not_of(" \t\r\n");
    std::string core = digits.substr(first, last - first + 1);
    // Leading zeros do not count towards the limit: 000FF8000 has nine digits but only six
    // significant ones, so it passes a limit of 8.
    size_t significant = core.find_first_not_of('0');
    if (significant != std::string::npos && core.size() - significant > maxDigits) {
        throw engine::OverflowException("Value was either too large or too small for the integer type.");
    }
    return value;
}

float Channel(uint64_t value, int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; }

}  // namespace

engine::Color ColorEx::GetColorFromHex(std::string_view hexColor) {
    return GetColorFromHex(static_cast<int32_t>(static_cast<uint32_t>(ParseHex(hexColor, 8))));
}

engine::Color ColorEx::GetColorFromHex(int32_t hexColor) {
    // Going through uint32_t keeps a negative argument from spreading its sign into the upper
    // bits. 0xFF8000 gives red 1, green 128/255 and blue 0.
    uint64_t v = static_cast<uint32_t>(hexColor);
    return {Channel(v, 16), Channel(v, 8), Channel(v, 0), 1.0f};
}

engine::Color ColorEx::GetColorFromHex32(std::string_view hexColor) {
    return GetColorFromHex32(static_cast<int64_t>(ParseHex(hexColor, 16)));
}

engine::Color ColorEx::GetColorFromHex32(int64_t hexColor) {
    // Six digits are not widened with an alpha: FF8000 reads as 00FF8000, which gives red 0, green
    // 1 and alpha 0.
    uint64_t v = static_cast<uint64_t>(hexColor) & 0xFFFFFFFFu;
    return {Channel(v, 24), Channel(v, 16), Channel(v, 8), Channel(v, 0)};
}
