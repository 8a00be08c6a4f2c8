#pragma once

#include "tools/devserver/slotmath/SlotMath.h"

#include <array>
#include <cstdint>
#include <vector>

namespace slotmath {

// Hold and spin: enough value symbols on a base screen lock, and the fifteen cells respin one by
// one with the locks held; a round that locks a new cell sets the respins back. Each locked cell
// pays the total bet times its multiple or one of the fixed jackpots; a full grid adds the Grand.
// In the title's `parameters`; without "holdAndSpin" in the file no spin carries the feature.
struct HoldAndSpin {
    static constexpr int32_t kReels = 5;
    static constexpr int32_t kRows = 3;
    static constexpr int32_t kCells = kReels * kRows;
    // Jackpot codes as the cells carry them; values below are multiples of the total bet.
    static constexpr int32_t kGrand = 10000;
    static constexpr int32_t kMajor = 10001;
    static constexpr int32_t kMinor = 10002;
    static constexpr int32_t kMini = 10003;

    std::vector<bool> valueSymbol;      // per symbol: it locks and carries a value
    int32_t triggerCount = 0;           // value symbols on a base screen that start the feature
    int32_t respins = 3;                // the respin counter at the start and after every new lock
    std::vector<int32_t> baseValues;    // the value strip of the base screen: multiples and jackpot codes
    std::vector<int32_t> respinValues;  // the same for the cells of the respins
    std::vector<int32_t> cellStrip;     // the symbol ids every cell spins
    std::array<int32_t, 4> jackpots{};  // multiples of the total bet: Grand, Major, Minor, Mini
    // A value symbol that, in the respin in which it locks, doubles every other locked value cell
    // (not a jackpot) and every one of its kind that doubled before; -1: none does.
    int32_t doublingSymbol = -1;
    // A value symbol that, in the respin in which it locks, adds its value to every other locked
    // value cell (not a jackpot) and to every one of its kind that shared before; several such
    // cells of one respin share in cell order, each also taking the shares of those after it.
    // -1: none shares.
    int32_t sharingSymbol = -1;

    bool IsValueSymbol(int32_t symbol) const {
        return symbol >= 0 && static_cast<size_t>(symbol) < valueSymbol.size() &&
               valueSymbol[static_cast<size_t>(symbol)];
    }
    static bool IsJackpot(int32_t code) { return code >= kGrand && code <= kMini; }
};

}  // namespace slotmath
