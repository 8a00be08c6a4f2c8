/*
 * Lengthens the roll of the reel with index 4, and only on the call where stopReelIndex is 2. Both
 * reels 2 and 4 must need slow motion; otherwise, or without a reel, nothing changes. The added
 * length, R5AddCount, is a registered field with a default of 30.
 */
#include "slot/games/Joskavel/ExtraStripProgram_Joskavel.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelRollingInfo.h"
#include "slot/framework/reels/SingleReelView.h"

namespace Korvane::Slot::Joskavel {

void ExtraStripProgram_Joskavel::ExtraProgram(ReelRollingInfo& info, int32_t stopReelIndex,
                                              SingleReelView* singleReel) {
    if (stopReelIndex != 2 || !singleReel || singleReel->index != 4) return;
    if (info.NeedsSlowMotion(4) && info.NeedsSlowMotion(2)) singleReel->MoveToExtraCountPos(R5AddCount);
}

}  // namespace Korvane::Slot::Joskavel

ENGINE_TYPE(Korvane::Slot::Joskavel::ExtraStripProgram_Joskavel, "Korvane.Slot.Joskavel.ExtraStripProgram_Joskavel") {
    using Korvane::Slot::Joskavel::ExtraStripProgram_Joskavel;
    type.Base<Korvane::Slot::IExtraStripProgram>().Field("R5AddCount", &ExtraStripProgram_Joskavel::R5AddCount);
}
