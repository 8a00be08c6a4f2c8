/*
 * Gives the base scene its starting reel stops, computed afresh from the spin model's strips at
 * each call, and registers the command under its base type.
 */
#include "slot/framework/cellreels/TwentyReelBaseInitFlowCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/framework/models/SpinProxy.h"

namespace Korvane::Slot {

std::vector<int32_t> TwentyReelBaseInitFlowCmd::FirstStripPos() const {
    return TwentyReelGrid::ColumnLengthPositions(spinProxy->strips);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::TwentyReelBaseInitFlowCmd, "Korvane.Slot.TwentyReelBaseInitFlowCmd") {
    type.Base<Korvane::Slot::BaseInitFlowCmd>();
}
