#pragma once

#include "slot/framework/cellreels/LockGridProxy.h"
#include "slot/games/Hollquist/FeatureExtendInfoForFreeGameResult.h"

namespace Korvane::Slot::Hollquist {

using FreeRecord = LockGridProxy<FeatureExtendInfoForFreeGameResult>::FreeRecord;

// The lock grid of the spin being shown.
class FeatureProxy : public LockGridProxy<FeatureExtendInfoForFreeGameResult> {
public:
    FeatureProxy();
};

}  // namespace Korvane::Slot::Hollquist
