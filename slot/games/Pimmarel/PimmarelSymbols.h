#pragma once

#include <cstdint>

namespace Korvane::Slot::Pimmarel {

struct SymbolID {
    static constexpr int32_t WW = 0;
    static constexpr int32_t C1 = 1;
    static constexpr int32_t M1 = 2;
    static constexpr int32_t M5 = 6;
    static constexpr int32_t WC = 13;  // a wild among a trigger's cells
    static constexpr int32_t FullM1 = 14;
    // The full-screen picture of M1 to M5.
    static constexpr int32_t FullOf(int32_t symbol) { return symbol - M1 + FullM1; }
};

}  // namespace Korvane::Slot::Pimmarel
