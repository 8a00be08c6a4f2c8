#pragma once

#include "slot/framework/win/WinView.h"

#include <cstdint>

namespace Korvane::Slot {

// The win display of ways games: the show-all blinks every winning cell together, more often
// for a big win or a five of a kind.
class WinWayView : public WinView {
public:
    WinWayView() = default;
    WinWayView(const WinWayView&) = default;

    void ShowAllWin(const WinParseData& winParseData, float winMultiple) override;
    // The keep-playing cells and the win sound started at the show-all.
    void ShowWin(const WinParseData& winParseData) override;
    void BlinkAllWinSymbol(int32_t totalBlinkCount);
};

}  // namespace Korvane::Slot
