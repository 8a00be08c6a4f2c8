/*
 * Divides by 100, dropping the remainder toward zero: 199 gives 1, -199 gives -1.
 */
#pragma once

#include <cstdint>

class CustomLongExtension {
public:
    static int64_t ToCent_long(int64_t val) { return val / 100; }
    static int64_t ToCent_long(int32_t val) { return static_cast<int64_t>(val / 100); }
};
