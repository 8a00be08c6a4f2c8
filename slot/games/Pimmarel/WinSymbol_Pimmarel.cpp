/*
 * Raises a cell's drawing order while it shows a listed symbol and puts it back for an unlisted
 * one. The saved base order doubles as the state: -1 means the cell is not raised.
 */
#include "slot/games/Pimmarel/WinSymbol_Pimmarel.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane::Slot::Pimmarel {

namespace {
[[maybe_unused]] const bool kWinSettingRead = [] {
    engine::ValueConverters::RegisterRecord<WinSymbol_Pimmarel::Setting>();
    return true;
}();
}  // namespace

// The order moves only on a change between raised and not raised. Going from one listed symbol to
// another keeps the first raise, so raises never add up.
void WinSymbol_Pimmarel::SetSymbolID(int32_t id) {
    WinSymbolView::SetSymbolID(id);
    int32_t add = 0;
    for (const Setting& entry : showWinSetting)
        if (entry.symbolID == id) {
            add = entry.addCount;
            break;
        }
    if (add != 0 && lastOrder == -1) {
        // The background carries the base order and the foreground sits one above it, hence the
        // minus one. A base of 20 with a count of 30 gives 50.
        lastOrder = background ? background->sortingOrder() : (foreground ? foreground->sortingOrder() - 1 : 0);
        SetSortingOrder(lastOrder + add);
    } else if (add == 0 && lastOrder != -1) {
        SetSortingOrder(lastOrder);
        lastOrder = -1;
    }
}

}  // namespace Korvane::Slot::Pimmarel

ENGINE_TYPE(Korvane::Slot::Pimmarel::WinSymbol_Pimmarel::Setting, "Korvane.Slot.Pimmarel.WinSymbol_Pimmarel.Setting") {
    using Setting = Korvane::Slot::Pimmarel::WinSymbol_Pimmarel::Setting;
    type.Field("symbolID", &Setting::symbolID).Field("addCount", &Setting::addCount);
}

ENGINE_TYPE(Korvane::Slot::Pimmarel::WinSymbol_Pimmarel, "Korvane.Slot.Pimmarel.WinSymbol_Pimmarel") {
    using Korvane::Slot::Pimmarel::WinSymbol_Pimmarel;
    type.Base<Korvane::Slot::WinSymbolView>()
        .Field("showWinSetting", &WinSymbol_Pimmarel::showWinSetting)
        .Field("lastOrder", &WinSymbol_Pimmarel::lastOrder);
}
