#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

// Double-precision counterparts of the engine's float clamp and repeat.
class Mathd {
public:
    static double Clamp(double value, double min, double max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static double Repeat(double t, double length) { return Clamp(t - std::floor(t / length) * length, 0.0, length); }
};

// Raised by slot code on broken or missing data; carries only its message.
class QORException : public std::runtime_error {
public:
    explicit QORException(const std::string& message) : std::runtime_error(message) {}
};
