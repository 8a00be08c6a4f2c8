#pragma once

#include "tools/devserver/slotmath/SlotMath.h"

#include <array>
#include <cstdint>
#include <vector>

namespace slotmath {

// Respins with locked symbols: enough lock symbols on a base screen lock where they stand, and
// the other cells respin on the free strips; a round that locks a new cell sets the respins back.
// After the last respin a wheel may turn every lock into one of the lock symbols, and the final
// screen (the last respin's with the locks laid over it) pays a count win. The base screen pays a
// count win of its own by symbol groups.
// In the title's `parameters`; without "lockRespin" in the file no spin respins.
struct LockRespin {
    // Wheel segment values: every lock becomes the first or the second lock symbol, or stays.
    static constexpr int32_t kWheelFirst = 0;
    static constexpr int32_t kWheelSecond = 1;
    static constexpr int32_t kWheelNoChange = 2;
    static constexpr int32_t kWheelSegments = 6;
    // The final screen's count groups: the first lock symbol, the second, every lock symbol and wild.
    static constexpr int32_t kFinalGroups = 3;

    std::array<int32_t, 2> lockSymbols{};
    int32_t triggerCount = 0;
    int32_t respins = 3;
    std::vector<std::vector<int32_t>> countGroups;            // base count groups: the symbol ids of each
    std::vector<std::vector<int32_t>> countPays;              // [group][cells counted] multiple of the total bet
    std::vector<std::vector<int32_t>> finalPays;              // [final group][cells counted] multiple of the total bet
    std::vector<std::array<int32_t, kWheelSegments>> wheels;  // layouts of segment values

    bool Locks(int32_t symbol) const { return symbol == lockSymbols[0] || symbol == lockSymbols[1]; }
    // The final screen's count groups as the client counts them: the first lock symbol, the
    // second, every lock symbol and wild.
    bool InFinalGroup(int32_t group, int32_t symbol, const std::vector<bool>& wild) const {
        if (group < 2) return symbol == lockSymbols[static_cast<size_t>(group)];
        return Locks(symbol) || (symbol >= 0 && wild[static_cast<size_t>(symbol)]);
    }
};

}  // namespace slotmath
