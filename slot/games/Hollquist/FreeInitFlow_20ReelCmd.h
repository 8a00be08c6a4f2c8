#pragma once

#include "slot/framework/cellreels/TwentyReelFreeInitFlowCmd.h"

namespace Korvane::Slot::Hollquist {

// The twenty one-cell reels' version, as the scene names it.
class FreeInitFlow_20ReelCmd : public TwentyReelFreeInitFlowCmd {};

}  // namespace Korvane::Slot::Hollquist
