#pragma once

#include "slot/framework/winmodel/WinParseData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The grid of twenty one-cell reels: five columns of four rows, reel k the cell of column k mod 5
// and row k div 5. Its grids are [column][row].
namespace Korvane::Slot::TwentyReelGrid {

inline constexpr int32_t kColumns = 5;
inline constexpr int32_t kRows = 4;
inline constexpr int32_t kReels = kColumns * kRows;

// Twenty strip positions, the four reels of column c all at the length of strip c (0 without it):
// a reel takes a position modulo its strip's length.
std::vector<int32_t> ColumnLengthPositions(const std::vector<std::vector<int32_t>>& strips);

// Empty when `grid` is five columns of four cells; else what is wrong, for the error.
template <class Cell>
std::string ShapeFault(const std::vector<std::vector<Cell>>& grid) {
    if (grid.size() != static_cast<size_t>(kColumns))
        return "has " + std::to_string(grid.size()) + " columns, not " + std::to_string(kColumns);
    for (size_t column = 0; column < grid.size(); ++column)
        if (grid[column].size() != static_cast<size_t>(kRows))
            return "column " + std::to_string(column) + " has " + std::to_string(grid[column].size()) + " rows, not " +
                   std::to_string(kRows);
    return {};
}

// Every winning cell of `data` that `locked(x, y)` names is shown as the wild (id 0); a cell off
// the grid keeps its id.
void ShowLockedAsWild(WinParseData* data, const std::function<bool(int32_t x, int32_t y)>& locked);

// "reel 1 row 2, reel 4 row 1" of the cells `on(x, y)` names, counted from 1 for the player.
std::string CellWords(const std::function<bool(int32_t x, int32_t y)>& on);

}  // namespace Korvane::Slot::TwentyReelGrid
