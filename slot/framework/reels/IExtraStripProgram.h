#pragma once

#include "slot/framework/reels/ReelRollingInfo.h"

#include <cstdint>

namespace Korvane::Slot {

class SingleReelView;

// A game's hook for extra-count mode: called for every column whenever column `stopReelIndex`
// has released its successor; implementations move later columns further (MoveToExtraCountPos).
class IExtraStripProgram {
public:
    virtual ~IExtraStripProgram() = default;
    virtual void ExtraProgram(ReelRollingInfo& info, int32_t stopReelIndex, SingleReelView* singleReel) = 0;
};

}  // namespace Korvane::Slot
