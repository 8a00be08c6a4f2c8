#pragma once

#include "slot/framework/win/FreeShowWinCmd.h"

namespace Korvane::Slot {

// The show-win step of the base game. Auto play's quick stop, which would cut the count-up
// short, waits for the auto-play model; until then it behaves as the free game's.
class BaseShowWinCmd : public FreeShowWinCmd {};

}  // namespace Korvane::Slot
