/*
 * Registers the multiplier's relay on top of the added-spins relay, whose reflected end method it
 * inherits.
 */
#include "slot/games/Sabrethil/FreeAddMultipliesActionView.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeAddMultipliesActionView,
            "Korvane.Slot.Sabrethil.FreeAddMultipliesActionView") {
    type.Base<Korvane::Slot::Sabrethil::FreeAddRoundActionView>();
}
