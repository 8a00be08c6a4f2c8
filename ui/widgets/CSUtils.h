#pragma once

#include <cstdint>
#include <vector>

// Bit flags kept in plain integers. A position is masked to the shift width (5 bits for the 8- and
// 32-bit forms, 6 for the 64-bit ones), so 32 addresses bit 0 of a 32-bit value.
class CSUtils {
public:
    static void SetBit(uint8_t& target, const std::vector<int32_t>& positions);
    static void SetBit(int32_t& target, const std::vector<int32_t>& positions);
    static void SetBit(int64_t& target, const std::vector<int32_t>& positions);
    static void ClearBit(int32_t& target, const std::vector<int32_t>& positions);
    static void ClearBit(int64_t& target, const std::vector<int32_t>& positions);
    static bool IsBit(uint8_t target, int32_t position);
    static bool IsBit(int32_t target, int32_t position);
    static bool isBit(int64_t target, int32_t position);
};
