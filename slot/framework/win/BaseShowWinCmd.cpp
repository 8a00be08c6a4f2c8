#include "slot/framework/win/BaseShowWinCmd.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::BaseShowWinCmd, "Korvane.Slot.BaseShowWinCmd") {
    type.Base<Korvane::Slot::FreeShowWinCmd>();
}
