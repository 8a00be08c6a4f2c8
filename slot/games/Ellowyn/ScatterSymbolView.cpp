/*
 * Registers the scatter figure's particles, sprites and shrinking root on top of the SymbolView
 * base, with no behaviour of its own; ScatterView sorts, moves, fades and shrinks the figures.
 */
#include "slot/games/Ellowyn/ScatterSymbolView.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(Korvane::Slot::Ellowyn::ScatterSymbolView, "Korvane.Slot.Ellowyn.ScatterSymbolView") {
    using Korvane::Slot::Ellowyn::ScatterSymbolView;
    type.Base<Korvane::Slot::SymbolView>()
        .Field("flyParticle", &ScatterSymbolView::flyParticle)
        .Field("starParticle", &ScatterSymbolView::starParticle)
        .Field("shineParticle", &ScatterSymbolView::shineParticle)
        .Field("root", &ScatterSymbolView::root)
        .Field("SymbolBG", &ScatterSymbolView::SymbolBG)
        .Field("SymbolFG", &ScatterSymbolView::SymbolFG)
        .Field("SymbolText", &ScatterSymbolView::SymbolText);
}
