/*
 * Registers the landing view with the type system on top of SymbolView's registration.
 */
#include "slot/framework/win/HitSymbolView.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::HitSymbolView, "Korvane.Slot.HitSymbolView") {
    type.Base<Korvane::Slot::SymbolView>().Field("extraID", &Korvane::Slot::HitSymbolView::extraID);
}
