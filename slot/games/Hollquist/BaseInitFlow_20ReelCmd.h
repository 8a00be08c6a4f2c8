#pragma once

#include "slot/framework/cellreels/TwentyReelBaseInitFlowCmd.h"

namespace Korvane::Slot::Hollquist {

// The twenty one-cell reels' version, as the scene names it.
class BaseInitFlow_20ReelCmd : public TwentyReelBaseInitFlowCmd {};

}  // namespace Korvane::Slot::Hollquist
