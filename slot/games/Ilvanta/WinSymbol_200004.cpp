#include "slot/games/Ilvanta/WinSymbol_200004.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Ilvanta {

// The foreground draws one above the order SetSortingOrder takes, so the raise and the restore
// pass the foreground's order less one: the cell comes back exactly where it was.
void WinSymbol_200004::SetSymbolID(int32_t id) {
    WinSymbolView::SetSymbolID(id);
    if (!foreground) return;
    if (id == scatterID) {
        // A cell laid out again since the raise (a new layout, a stop that reset its order) is
        // raised from where it stands now.
        if (Raised()) return;
        lastOrder = foreground->sortingOrder();
        SetSortingOrder(lastOrder - 1 + scatterPlusOrder);
    } else if (lastOrder >= 0) {
        if (Raised()) SetSortingOrder(lastOrder - 1);
        lastOrder = -1;
    }
}

bool WinSymbol_200004::Raised() const {
    return lastOrder >= 0 && foreground->sortingOrder() == lastOrder + scatterPlusOrder;
}

}  // namespace Korvane::Slot::Ilvanta

ENGINE_TYPE(Korvane::Slot::Ilvanta::WinSymbol_200004, "Korvane.Slot.Ilvanta.WinSymbol_200004") {
    using Korvane::Slot::Ilvanta::WinSymbol_200004;
    type.Base<Korvane::Slot::WinSymbolView>()
        .Field("scatterPlusOrder", &WinSymbol_200004::scatterPlusOrder)
        .Field("scatterID", &WinSymbol_200004::scatterID);
}
