#pragma once

// A character's width class: half the number of hexadecimal digits of its code, truncated.
class CharExtension {
public:
    // 0 below 16, 1 from 16 to 4095, 2 from 4096.
    static constexpr int ExCalcLength(char16_t c) {
        int digits = 1;
        for (unsigned v = c; v >= 16; v >>= 4) ++digits;
        return digits / 2;
    }
};
