/*
 * Registers the base init command under its scene name; all behaviour is inherited.
 */
#include "slot/games/Hollquist/BaseInitFlow_20ReelCmd.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Hollquist::BaseInitFlow_20ReelCmd, "Korvane.Slot.Hollquist.BaseInitFlow_20ReelCmd") {
    type.Base<Korvane::Slot::TwentyReelBaseInitFlowCmd>();
}
