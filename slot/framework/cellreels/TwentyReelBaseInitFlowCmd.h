#pragma once

#include "slot/framework/flows/BaseInitFlowCmd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// The base scene's Init for twenty one-cell reels: without the machine's last result, the four
// reels of each column stand at the length of that column's strip of table 0.
class TwentyReelBaseInitFlowCmd : public BaseInitFlowCmd {
protected:
    std::vector<int32_t> FirstStripPos() const override;
};

}  // namespace Korvane::Slot
