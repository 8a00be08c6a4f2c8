#pragma once

#include "slot/framework/bases/IProxy.h"
#include "slot/framework/win/LuckyWinSetting.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// The near-win plan of the current spin, computed before the reels stop.
class LuckyWinProxy : public IProxy {
public:
    // [stage][reel][row]: at stage r (reels 0 .. r - 1 stopped), the cells that stay bright.
    std::vector<std::vector<std::vector<bool>>> needShowLuckySymbol;
    std::vector<bool> needShowLuckyWinReel;  // show the darkening mask when this reel stops
    bool Reel5SpeciaHit = false;             // the last reel completes a special hit
    int32_t Reel5SpeciaHitSymbolID = 0;
    std::vector<bool> LuckyWinSlowMotion_Reel;  // this reel gets the anticipation effect
    std::vector<LuckyWinSetting> luckyWinSetting;
    std::vector<std::vector<int32_t>> luckyWinScreenSymbol;  // [reel][row]: the screen checked

    // Stores the screen and asks for the check ("LuckyWinEvent.ON_DATA_SETUP").
    void SetLuckyWinScreenSymbol(const std::vector<std::vector<int32_t>>& screen);
};

}  // namespace Korvane::Slot
