/*
 * Defines a float colour with channel-by-channel arithmetic and a byte colour, with ToColor32
 * leading from the first to the second. The float operators do not clamp, so a sum may leave 0 ..
 * 1 until it is converted.
 */
#pragma once

#include <cstdint>

namespace engine {

// A colour of four single-precision channels, nominally 0 to 1.
struct Color {
    // Alpha starts at 1, so a default colour is opaque black, not clear.
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // Alpha takes part as well: white minus white is clear, not black.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

// A colour of four byte channels.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;
};

// Each channel clamped to 0 .. 1 and rounded to the nearest of 256 steps.
constexpr Color32 ToColor32(const Color& c) {
    // Adding 0.5 before the truncating cast rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    // Clamping first keeps the result within a byte.
    auto byte = [](float v) { return static_cast<uint8_t>((v <= 0 ? 0.0f : v >= 1 ? 1.0f : v) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace engine
