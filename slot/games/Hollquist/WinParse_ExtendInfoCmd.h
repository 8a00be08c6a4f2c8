#pragma once

#include "slot/framework/cellreels/LockGridParseCmd.h"
#include "slot/games/Hollquist/FeatureProxy.h"

namespace Korvane::Slot::Hollquist {

// Reads the spin's lock grid once its data are in, and shows a winning symbol on a locked cell as
// the wild.
class WinParse_ExtendInfoCmd : public LockGridParseCmd<FeatureProxy> {};

}  // namespace Korvane::Slot::Hollquist
