/*
 * Registers the relay with its end method under a name, so that an animation event can call it by
 * that name.
 */
#include "slot/games/Sabrethil/FreeAddRoundActionView.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeAddRoundActionView, "Korvane.Slot.Sabrethil.FreeAddRoundActionView") {
    using Korvane::Slot::Sabrethil::FreeAddRoundActionView;
    type.Base<engine::Behaviour>().Method("OnAnimationCompleteFunction",
                                          &FreeAddRoundActionView::OnAnimationCompleteFunction);
}
