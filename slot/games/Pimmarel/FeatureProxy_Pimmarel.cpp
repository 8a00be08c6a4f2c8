/*
 * Answers, from the spin's reels and the parsed wins, the two questions the mediator asks of a
 * candidate symbol; neither method changes state, and missing data gives 0 or false.
 */
#include "slot/games/Pimmarel/FeatureProxy_Pimmarel.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Pimmarel/PimmarelSymbols.h"

namespace Korvane::Slot::Pimmarel {

int32_t FeatureProxy_Pimmarel::GetSymbolCountInScreen(int32_t symbolID) const {
    int32_t count = 0;
    if (!spinProxy) return count;
    // The condition adds 0 or 1 per cell: a reel with the symbol, a wild and some other symbol
    // adds 2.
    for (const std::vector<int32_t>& reel : spinProxy->screenSymbol)
        for (int32_t symbol : reel) count += symbol == symbolID || symbol == SymbolID::WW;
    return count;
}

bool FeatureProxy_Pimmarel::GetSymbolIsFiveOfKind(int32_t symbolID) const {
    if (!winProxy || !winProxy->winParseData) return false;
    // A shorter win of the symbol does not end the search, as a later one may have five.
    for (const WinInfo& win : winProxy->winParseData->winInfos)
        if (win.winSymbol == symbolID && win.winCombo == 5) return true;
    return false;
}

}  // namespace Korvane::Slot::Pimmarel

ENGINE_TYPE(Korvane::Slot::Pimmarel::FeatureProxy_Pimmarel, "Korvane.Slot.Pimmarel.FeatureProxy_Pimmarel") {
    using Korvane::Slot::Pimmarel::FeatureProxy_Pimmarel;
    type.Base<Korvane::IProxy>()
        .Field("winProxy", &FeatureProxy_Pimmarel::winProxy, {{"inject"}})
        .Field("spinProxy", &FeatureProxy_Pimmarel::spinProxy, {{"inject"}});
}
