#pragma once

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// One watched symbol of the near-win check. Asset data.
struct LuckyWinSetting {
    bool fold = false;  // editor state only
    int32_t symbolID = 0;
    int32_t wildSymboID = 0;  // a wild that counts as the symbol
    // Entry k: the threshold at the stage where reel k is the next to stop, and the gate of the
    // check made for reel k - 1 (-1 closes it).
    std::vector<int32_t> luckyWin_Reel = std::vector<int32_t>(5, -1);
    int32_t Reel5SpeciaHit = -1;  // threshold of the last-reel special hit; -1 none
    bool SpecialSymbol = false;   // a further symbol is required (for lines it also counts on the line)
    int32_t specialSymbolID = 0;
    int32_t specialCount = 0;

    LuckyWinSetting Clone() const { return *this; }
};

}  // namespace Korvane::Slot
