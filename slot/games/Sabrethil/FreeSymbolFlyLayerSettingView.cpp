/*
 * Passes one sorting layer name to the particle renderers and to the symbol's sprite, so they are
 * ordered together against other layers; unset references are skipped, and a view with neither
 * does nothing.
 */
#include "slot/games/Sabrethil/FreeSymbolFlyLayerSettingView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Sabrethil {

void FreeSymbolFlyLayerSettingView::SetLayer(const std::string& layerName) {
    for (const auto& renderer : particleRenderer)
        if (renderer) renderer->SetSortingLayerName(layerName);
    if (symbol) symbol->SetSortingLayerName(layerName);
}

}  // namespace Korvane::Slot::Sabrethil

ENGINE_TYPE(Korvane::Slot::Sabrethil::FreeSymbolFlyLayerSettingView,
            "Korvane.Slot.Sabrethil.FreeSymbolFlyLayerSettingView") {
    using Korvane::Slot::Sabrethil::FreeSymbolFlyLayerSettingView;
    type.Base<engine::Behaviour>()
        .Field("particleRenderer", &FreeSymbolFlyLayerSettingView::particleRenderer)
        .Field("symbol", &FreeSymbolFlyLayerSettingView::symbol);
}
