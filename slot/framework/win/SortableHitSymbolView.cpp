#include "slot/framework/win/SortableHitSymbolView.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot {

void SortableHitSymbolView::SetLayer(const std::string& layerName) {
    if (foreground) foreground->SetSortingLayerName(layerName);
    for (const auto& sprite : spriteRenderers)
        if (sprite) sprite->SetSortingLayerName(layerName);
    if (background) background->SetSortingLayerName(layerName);
}

void SortableHitSymbolView::SetSortingOrder(int32_t sortingOrder) {
    if (background) background->SetSortingOrder(sortingOrder);
    int32_t k = 1;
    for (const auto& sprite : spriteRenderers) {
        if (sprite) sprite->SetSortingOrder(sortingOrder + k * sortingOrderStep);
        ++k;
    }
    if (foreground) foreground->SetSortingOrder(sortingOrder + k * sortingOrderStep);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SortableHitSymbolView, "Korvane.Slot.SortableHitSymbolView") {
    using Korvane::Slot::SortableHitSymbolView;
    type.Base<Korvane::Slot::HitSymbolView>()
        .Field("background", &SortableHitSymbolView::background)
        .Field("spriteRenderers", &SortableHitSymbolView::spriteRenderers)
        .Field("sortingOrderStep", &SortableHitSymbolView::sortingOrderStep);
}
