#pragma once

#include "engine/runtime/Color.h"

#include <cstdint>
#include <string_view>

// Colours from hexadecimal texts and byte channels. Texts: every "#" is removed and the rest read
// as hexadecimal digits (blanks around allowed, no prefix); FormatException otherwise.
class ColorEx {
public:
    // RRGGBB from the low 24 bits; alpha 1; the top eight bits are ignored.
    static engine::Color GetColorFromHex(std::string_view hexColor);
    static engine::Color GetColorFromHex(int32_t hexColor);
    // RRGGBBAA from the low 32 bits.
    static engine::Color GetColorFromHex32(std::string_view hexColor);
    static engine::Color GetColorFromHex32(int64_t hexColor);
    // Each channel divided by 255, no clamping.
    static engine::Color GetColorFromRGB(float r, float g, float b) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
    }
    static engine::Color GetColorFromRGB(float r, float g, float b, float a) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};
