/*
 * Registers the command for reflection on top of TwentyReelFreeInitFlowCmd, adding no fields or
 * methods.
 */
#include "slot/games/Thimbrel/FreeInitFlow_20ReelCmd.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Thimbrel::FreeInitFlow_20ReelCmd, "Korvane.Slot.Thimbrel.FreeInitFlow_20ReelCmd") {
    type.Base<Korvane::Slot::TwentyReelFreeInitFlowCmd>();
}
