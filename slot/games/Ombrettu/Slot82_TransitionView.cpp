/*
 * Registers the transition view's type under its name with TransitionView as base.
 */
#include "slot/games/Ombrettu/Slot82_TransitionView.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_TransitionView, "Korvane.Slot.Ombrettu.Slot82_TransitionView") {
    type.Base<Korvane::Slot::TransitionView>();
}
