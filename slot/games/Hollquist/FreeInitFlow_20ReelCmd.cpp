/*
 * Registers the free init command under its scene name; all behaviour is inherited.
 */
#include "slot/games/Hollquist/FreeInitFlow_20ReelCmd.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Hollquist::FreeInitFlow_20ReelCmd, "Korvane.Slot.Hollquist.FreeInitFlow_20ReelCmd") {
    type.Base<Korvane::Slot::TwentyReelFreeInitFlowCmd>();
}
