#pragma once

#include "slot/framework/reels/IExtraStripProgram.h"

#include <cstdint>

namespace Korvane::Slot::Joskavel {

// The fifth reel rolls `R5AddCount` symbols longer when it and the third both turn slowly.
class ExtraStripProgram_Joskavel : public IExtraStripProgram {
public:
    int32_t R5AddCount = 30;

    void ExtraProgram(ReelRollingInfo& info, int32_t stopReelIndex, SingleReelView* singleReel) override;
};

}  // namespace Korvane::Slot::Joskavel
