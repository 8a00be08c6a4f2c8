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
