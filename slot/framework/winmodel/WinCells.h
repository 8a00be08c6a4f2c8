#pragma once

#include "slot/framework/winmodel/WinInfo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Korvane::Slot {

// Adds the cells a result marks true, reel by reel and row by row, with the symbol the screen
// shows there; with `showCredit` the first one carries the amount. Marks beyond the screen are
// left out.
inline void AddMarkedCells(WinInfo& info, const std::optional<std::vector<std::optional<std::vector<bool>>>>& marks,
                           const std::vector<std::vector<int32_t>>& screen, bool showCredit) {
    if (!marks) return;
    for (size_t reel = 0; reel < marks->size() && reel < screen.size(); ++reel) {
        if (!(*marks)[reel]) continue;
        const std::vector<bool>& rows = *(*marks)[reel];
        for (size_t row = 0; row < rows.size() && row < screen[reel].size(); ++row) {
            if (!rows[row]) continue;
            info.AddCell(screen[reel][row], static_cast<int32_t>(reel), static_cast<int32_t>(row),
                         showCredit && info.winSymbolPos.empty());
        }
    }
}

}  // namespace Korvane::Slot
