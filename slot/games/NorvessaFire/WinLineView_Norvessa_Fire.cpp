#include "slot/games/NorvessaFire/WinLineView_Norvessa_Fire.h"

#include "engine/reflect/TypeBuilder.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"

namespace Korvane::Slot::Norvessa_Fire {

void WinLineView_Norvessa_Fire::DrawMultiplierWilds(WinParseData& data, const std::vector<WildFeature>& wilds) {
    for (const WildFeature& wild : wilds)
        for (WinInfo& info : data.winInfos)
            for (WinSymbolInfo& cell : info.winSymbolPos)
                if (cell.positions == wild.position) cell.id = wild.wildMutiplier + kMultiplierPictureBase;
}

void WinLineView_Norvessa_Fire::ShowWin(const WinParseData& winParseData) {
    if (!featureProxy || !featureProxy->hasMultipleWild) return WinLineView::ShowWin(winParseData);
    WinParseData drawn = winParseData;
    DrawMultiplierWilds(drawn, featureProxy->wildPositions());
    WinLineView::ShowWin(drawn);
    if (featureProxy->listener) featureProxy->listener->Broadcast(FeatureEvent::REQUEST_HIDE_WILD_MULTIPLE);
}

}  // namespace Korvane::Slot::Norvessa_Fire

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::WinLineView_Norvessa_Fire,
            "Korvane.Slot.Norvessa_Fire.WinLineView_Norvessa_Fire") {
    using V = Korvane::Slot::Norvessa_Fire::WinLineView_Norvessa_Fire;
    type.Base<Korvane::Slot::WinLineView>().Field("featureProxy", &V::featureProxy, {{"inject"}});
}
