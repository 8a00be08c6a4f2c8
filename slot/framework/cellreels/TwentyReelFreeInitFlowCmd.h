#pragma once

#include "slot/framework/flows/FreeInitFlowCmd.h"

#include <cstdint>
#include <vector>

namespace Korvane::Slot {

// The free scene's Init for twenty one-cell reels: the four reels of each column stand at the
// length of that column's free strip until the first free round stops them.
class TwentyReelFreeInitFlowCmd : public FreeInitFlowCmd {
protected:
    std::vector<int32_t> DefaultStripPos() const override;
};

}  // namespace Korvane::Slot
