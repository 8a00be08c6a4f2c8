#pragma once

#include "slot/framework/win/WinFeatureHitParserCmd.h"

#include <cstdint>

namespace Korvane::Slot {

// Ellowyn's trigger win: after the free game it credits the whole win, the base round's included.
class WinSpecialParserCmd_Ellowyn : public WinSpecialParserCmd {
protected:
    int64_t CreditAfterFreeGame() const override { return spinProxy->afterAccumulateWinWithBaseGameWin; }
};

}  // namespace Korvane::Slot
