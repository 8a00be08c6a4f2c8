#pragma once

#include "slot/framework/win/ScatterScreenCmd.h"

#include <string>
#include <vector>

namespace Korvane::Slot {

// Marks, when the result arrives, the reels that slow down before they stop: every scatter reel
// after two that hold a scatter, while the chain holds. It only sets flags, never clears them.
class WinScatterSlowMotionCmd : public ScatterScreenCmd {
public:
    std::vector<bool> reelWithScatter;
    std::vector<std::string> reelSlowMotionSound;

    void ParseScatterDampingData();
};

}  // namespace Korvane::Slot
