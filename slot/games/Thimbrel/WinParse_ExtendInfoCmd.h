#pragma once

#include "slot/framework/cellreels/LockGridParseCmd.h"
#include "slot/games/Thimbrel/FeatureProxy.h"

namespace Korvane::Slot::Thimbrel {

// Reads the spin's lock grid once its data are in, and shows a winning symbol on a locked cell as
// the wild.
class WinParse_ExtendInfoCmd : public LockGridParseCmd<FeatureProxy> {
protected:
    // Only a lock already on the screen before this spin: a cell this spin locks keeps the id the
    // result gives it.
    bool ShowsAsWild(const FeatureExtendInfoForFreeGameResult& record, int32_t x, int32_t y) const override;
};

}  // namespace Korvane::Slot::Thimbrel
