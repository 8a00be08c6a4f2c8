/*
 * Maps the five-by-four layout to reel stops, wild display and cell names. Nothing is kept between
 * calls; the callers' predicates take column and row from 0.
 */
#include "slot/framework/cellreels/TwentyReelGrid.h"

#include <cmath>

namespace Korvane::Slot::TwentyReelGrid {

std::vector<int32_t> ColumnLengthPositions(const std::vector<std::vector<int32_t>>& strips) {
    std::vector<int32_t> positions(static_cast<size_t>(kReels), 0);
    // Column 2 fills reels 2, 7, 12 and 17; a column without a strip keeps 0.
    for (int32_t row = 0; row < kRows; ++row)
        for (int32_t column = 0; column < kColumns && static_cast<size_t>(column) < strips.size(); ++column)
            positions[static_cast<size_t>(column + kColumns * row)] =
                static_cast<int32_t>(strips[static_cast<size_t>(column)].size());
    return positions;
}

void ShowLockedAsWild(WinParseData* data, const std::function<bool(int32_t x, int32_t y)>& locked) {
    if (!data) return;
    for (WinInfo& win : data->winInfos)
        for (WinSymbolInfo& cell : win.winSymbolPos) {
            // Rounded, not truncated, so 2.9999 means column 3.
            const auto x = static_cast<int32_t>(std::lround(cell.positions.x));
            const auto y = static_cast<int32_t>(std::lround(cell.positions.y));
            // Checked before `locked` is asked, so the predicate only gets indices inside the
            // grid.
            if (x < 0 || x >= kColumns || y < 0 || y >= kRows) continue;
            if (locked(x, y)) cell.id = 0;
        }
}

std::string CellWords(const std::function<bool(int32_t x, int32_t y)>& on) {
    std::string words;
    // Columns run outermost, so cells are listed reel by reel; no match gives an empty string.
    for (int32_t x = 0; x < kColumns; ++x)
        for (int32_t y = 0; y < kRows; ++y)
            if (on(x, y))
                words += (words.empty() ? "" : ", ") + std::string("reel ") + std::to_string(x + 1) + " row " +
                         std::to_string(y + 1);
    return words;
}

}  // namespace Korvane::Slot::TwentyReelGrid
