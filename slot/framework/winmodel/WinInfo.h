#pragma once

#include "slot/framework/winmodel/WinSymbolInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

// One win of a result, in the form the win display shows it.
struct WinInfo {
    int32_t lineIndex = 0;                        // -1 for a special win or a trigger; 0 for a ways win
    std::optional<std::vector<int32_t>> winLine;  // the line's row per reel; line wins only
    int32_t winMultiple = 0;
    int64_t winCredit = 0;
    int32_t winCombo = 0;
    std::vector<WinSymbolInfo> winSymbolPos;  // in the order the parser visited the cells
    std::optional<std::string> specialHitInfo;
    int32_t winSymbol = 0;

    // Adds a cell; the first a parser adds carries the amount.
    void AddCell(int32_t id, int32_t reel, int32_t row, bool showWinCredit) {
        winSymbolPos.push_back({id, {static_cast<float>(reel), static_cast<float>(row)}, showWinCredit});
    }
};

}  // namespace Korvane::Slot
