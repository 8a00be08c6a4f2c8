/*
 * Converts floats to percentages and rounded values, testing the input first because casting an
 * out-of-range float to an integer is undefined in C++.
 */
#include "ui/widgets/FloatExtension.h"

#include "engine/runtime/Decimal.h"
#include "engine/runtime/Exceptions.h"

#include <cmath>

using engine::Decimal;
using engine::MidpointRounding;

int32_t FloatExtension::ExRateToPercent(float rate) {
    const float percent = rate * 100.0f;
    // Negated so that NaN, which compares false with everything, throws too.
    if (!(std::fabs(percent) < 2147483648.0f)) throw engine::OverflowException();
    return static_cast<int32_t>(percent);
}

int32_t FloatExtension::ExCeiling(float f) {
    const double up = std::ceil(static_cast<double>(f));
    if (!(up >= -2147483648.0 && up <= 2147483647.0)) throw engine::OverflowException();
    return static_cast<int32_t>(up);
}

int32_t FloatExtension::ExRound(float f) {
    if (!std::isfinite(f)) throw engine::OverflowException();
    // 2.5f gives 3 and -2.5f gives -3, where rounding to even would give 2 and -2.
    return Decimal::Round(Decimal::FromFloat(f), 0, MidpointRounding::AwayFromZero).ToInt32();
}

float FloatExtension::ExRound(float f, int32_t digit) {
    if (!std::isfinite(f)) throw engine::OverflowException();
    return static_cast<float>(Decimal::Round(Decimal::FromFloat(f), digit, MidpointRounding::AwayFromZero));
}
