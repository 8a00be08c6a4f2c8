#pragma once

#include "engine/runtime/Decimal.h"

#include <cmath>
#include <stdexcept>

namespace engine {

// .NET's Math.Round on binary floating point: ties to even unless told otherwise; with digits the
// value is scaled by 10^digits, rounded and scaled back, so results keep the binary representation
// error and match what a .NET server computes for the same value.
class NetMath {
public:
    static double Round(double value) { return std::nearbyint(value); }
    static float Round(float value) { return std::nearbyint(value); }

    static double Round(double value, int digits, MidpointRounding mode = MidpointRounding::ToEven) {
        if (digits < 0 || digits > 15) throw std::out_of_range("Rounding digits must be between 0 and 15, inclusive.");
        if (!(std::fabs(value) < 1e16)) return value;
        double power10 = std::pow(10.0, digits);
        return RoundScaled(value * power10, mode) / power10;
    }
    static double Round(double value, MidpointRounding mode) { return Round(value, 0, mode); }

    static float Round(float value, int digits, MidpointRounding mode = MidpointRounding::ToEven) {
        if (digits < 0 || digits > 6) throw std::out_of_range("Rounding digits must be between 0 and 6, inclusive.");
        if (!(std::fabs(value) < 1e8f)) return value;
        float power10 = static_cast<float>(std::pow(10.0, digits));
        return RoundScaled(value * power10, mode) / power10;
    }
    static float Round(float value, MidpointRounding mode) { return Round(value, 0, mode); }

private:
    template <class F>
    static F RoundScaled(F value, MidpointRounding mode) {
        switch (mode) {
            case MidpointRounding::ToEven: return std::nearbyint(value);
            case MidpointRounding::AwayFromZero: {
                F whole;
                F fraction = std::modf(value, &whole);
                if (std::fabs(fraction) >= F(0.5)) whole += fraction < 0 ? F(-1) : F(1);
                return whole;
            }
            case MidpointRounding::ToZero: return std::trunc(value);
            case MidpointRounding::ToNegativeInfinity: return std::floor(value);
            case MidpointRounding::ToPositiveInfinity: return std::ceil(value);
        }
        return value;
    }
};

}  // namespace engine
