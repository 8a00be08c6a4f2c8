/*
 * Registers the view type under FreeBoardView and adds no fields of its own.
 */
#include "slot/games/Brevanor/Brevanor_FreeBoardView.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Brevanor::Brevanor_FreeBoardView, "Korvane.Slot.Brevanor.Brevanor_FreeBoardView") {
    type.Base<Korvane::Slot::FreeBoardView>();
}
