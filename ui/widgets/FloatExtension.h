#pragma once

#include <cstdint>

// Percentages and roundings of single-precision values.
class FloatExtension {
public:
    // rate × 100 in single precision, truncated toward zero.
    static int32_t ExRateToPercent(float rate);
    // Throws OverflowException outside the 32-bit range.
    static int32_t ExCeiling(float f);
    // Halves away from zero, through a decimal of at most 7 significant digits (2.675f counts
    // as 2.675). Throws OverflowException outside the 32-bit range.
    static int32_t ExRound(float f);
    static float ExRound(float f, int32_t digit);
};
