/*
 * Gives the free scene its reel stops before any round result, from whichever strips the spin
 * model holds when asked, and registers the command.
 */
#include "slot/framework/cellreels/TwentyReelFreeInitFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"

namespace Korvane::Slot {

std::vector<int32_t> TwentyReelFreeInitFlowCmd::DefaultStripPos() const {
    return TwentyReelGrid::ColumnLengthPositions(spinProxy->strips);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TwentyReelFreeInitFlowCmd, "Korvane.Slot.TwentyReelFreeInitFlowCmd") {
    type.Base<Korvane::Slot::FreeInitFlowCmd>();
}
